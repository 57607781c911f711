/*
 * Works out rectangles on demand from the anchor, the size and the parent's rectangle, climbing
 * until a canvas supplies its size. Nothing is stored, so a change above shows at the next call.
 * The object's position is separate: it follows a moved anchor only once `followAnchor` has run.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace {

// Places the origin at the pivot: 100 by 40 with a centred pivot starts at (-50, -20).
Rect around(Vec2 pivot, Vec2 size) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

/// An object without a rectangle, which only groups others, is as large as its parent.
Rect rectOf(const Object* object) {
    if (!object) return {};
    if (const Ref<RectTransform> own = object->get<RectTransform>()) return own->rect();
    return around(Vec2(0.5f), object->get<Canvas>() ? Canvas::size() : rectOf(object->parent().get()).size());
}

}  // namespace

// Starts from the centre, and each word but `fill` sets one axis, so "top wide" gives min (0, 1)
// and max (1, 1). A later word overrides an earlier one on its axis.
void parseText(std::string_view text, Anchor& anchor) {
    anchor = {};
    for (const std::string_view word : split(trim(text), ' ')) {
        if (word == "left" || word == "right") {
            anchor.min.x = anchor.max.x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            anchor.min.y = anchor.max.y = word == "bottom" ? 0 : 1;
        } else if (word == "wide" || word == "tall") {
            const int axis = word == "wide" ? 0 : 1;
            anchor.min[axis] = 0;
            anchor.max[axis] = 1;
        } else if (word == "fill") {
            anchor = {Vec2(0), Vec2(1)};
        } else if (word != "center") {
            throw BadValue("center, left, right, top, bottom, wide, tall or fill", word);
        }
    }
}

void RectTransform::describe(Fields& fields) {
    fields.add("anchor", anchor);
    fields.add("size", size);
    fields.add("pivot", pivot);
}

Rect RectTransform::rect() const {
    if (object().get<Canvas>()) return around(Vec2(0.5f), Canvas::size());
    const Vec2 span = anchor.max - anchor.min;
    // An element that doesn't stretch is spared the climb through its parents.
    const Vec2 stretch = span == Vec2(0) ? span : span * rectOf(object().parent().get()).size();
    // A stretched width in a parent of 400 with size -40 is 360. Margins wider than the parent
    // give 0, not a negative size.
    return around(pivot, max(stretch + ownSize(), Vec2(0)));
}

Vec2 RectTransform::ownSize() const {
    Vec2 own = size;
    for (int axis = 0; axis < 2; ++axis) {
        // On a stretched axis 0 means no margins, so the natural size must not replace it.
        if (own[axis] != 0 || anchor.min[axis] != anchor.max[axis]) continue;
        if (const Ref<Graphic> graphic = object().get<Graphic>()) own[axis] = graphic->naturalSize()[axis];
    }
    return own;
}

Rect RectTransform::screenRect() const {
    const Rect own = rect();
    const Mat4& matrix = object().matrix();
    // The box around the turned rectangle: 100 by 40 turned by 90 degrees spans 40 by 100.
    const Vec2 span = abs(Vec2(matrix[0])) * own.width + abs(Vec2(matrix[1])) * own.height;
    const Vec2 corner = Vec2(object().toWorld({own.center(), 0})) - span / 2.0f;
    return {corner.x, corner.y, span.x, span.y};
}

bool RectTransform::covers(Vec2 screenPoint) const {
    // The first test turns away what is scaled to nothing, in whose space every point is the origin.
    return screenRect().contains(screenPoint) &&
           rect().contains(object().toLocal({screenPoint, object().position().z}));
}

void RectTransform::setOffsetMin(Vec2 offset) {
    // Reads the upper corner before anything changes. With that at 100 and an offset of 20, the
    // size becomes 80 and a centred pivot goes to 60.
    size = offsetMax() - offset;
    setAnchoredPosition(offset + size * pivot);
}

void RectTransform::followAnchor() {
    const Ref<Object> parent = object().parent();
    object().setAnchor(parent ? anchorIn(*parent) : Vec2(0));
}

Vec2 RectTransform::anchorIn(const Object& parent) const {
    const Rect outer = rectOf(&parent);
    // Along a stretched axis the pivot picks the point: in a parent from -200 to 200, pivot 0
    // gives -200 and 0.5 gives 0.
    return outer.min() + outer.size() * mix(anchor.min, anchor.max, pivot);
}
