#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/content/Fields.h"

namespace {

/// Generous, so that an unsteady tap on a button in the view is still a tap.
constexpr float DRAG_DISTANCE = 32;
/// A touch on content that moves faster than this is meant to stop it, not to press what passes by.
constexpr float CATCH_SPEED = 200;
constexpr float REST_SPEED = 10;
/// The seconds in which a fling loses two thirds of its speed, and those over which the finger's is taken.
constexpr float GLIDE_TIME = 0.4f;
constexpr float SAMPLE_TIME = 0.05f;

}  // namespace

void ScrollView::describe(Fields& fields) {
    fields.add("content", content);
    fields.add("horizontal", horizontal);
    fields.add("vertical", vertical);
}

void ScrollView::keepContentInView() {
    if (!content) return;
    const Rect view = rectTransform().rect();
    const Rect own = content->rect();
    const Vec2 anchored = content->anchorIn(object()) + content->anchoredPosition();
    const Vec2 scale = content->object().localScale();
    const Vec2 spare = max(own.size() * scale - view.size(), Vec2(0));

    const Vec2 topLeft = anchored + Vec2(own.x, own.max().y) * scale;
    const Vec2 scrolled = topLeft - Vec2(view.x, view.max().y);
    const Vec2 excess = (scrolled - clamp(scrolled, Vec2(-spare.x, 0), Vec2(0, spare.y))) * freeAxes();
    scrollBy(-excess);
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] * velocity[axis] > 0) velocity[axis] = 0;
    }
}

void ScrollView::scrollBy(Vec2 offset) {
    if (content) content->setAnchoredPosition(content->anchoredPosition() + offset);
}

void ScrollView::onFrame() {
    if (draggedBy) return;
    velocity *= length(velocity) < REST_SPEED ? 0 : std::exp(-dt() / GLIDE_TIME);
    scrollBy(velocity * dt());
}

void ScrollView::onDisable() {
    draggedBy.reset();
    velocity = Vec2(0);
}

std::optional<float> ScrollView::dragDistance() const {
    return length(velocity) > CATCH_SPEED ? 0 : DRAG_DISTANCE;
}

void ScrollView::onDragBegin(const Pointer& pointer) {
    draggedBy = pointer.id;
    lastPoint = pointer.pressPosition;
    velocity = Vec2(0);
}

void ScrollView::onDrag(const Pointer& pointer) {
    if (draggedBy != pointer.id) return;
    const Vec2 moved = Vec2(object().offsetToLocal({pointer.position - lastPoint, 0})) * freeAxes();
    lastPoint = pointer.position;
    scrollBy(moved);
    if (dt() > 0) velocity = mix(moved / dt(), velocity, std::exp(-dt() / SAMPLE_TIME));
}

void ScrollView::onDragEnd(const Pointer& pointer) {
    if (draggedBy == pointer.id) draggedBy.reset();
}
