/*
 * Fits canvases to the screen, finds what a touch lands on, and paints. The walks over all
 * canvases take them from `stack`, bottom to top, and then go down each one's tree; hit testing
 * takes the topmost canvas first. It relies on the places that the last layout left.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Elements.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ScrollView.h"

namespace {

void coverScreen(Object& canvas) {
    const Ref<Object> parent = canvas.parent();
    const Vec3 inherited = parent ? parent->scale() : Vec3(1);
    Vec3 scale;
    // Makes up for the parent's scale: on a screen 1536 pixels high the canvas scale is 2, so
    // below a parent of scale 0.5 the local scale becomes 4.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = divideOr(Canvas::scale(), inherited[axis], 1);
    canvas.setLocalScale(scale);
    canvas.setPosition({screen().size() / 2.0f, 0});
    if (canvas.rotation() != NO_ROTATION) canvas.setRotation(NO_ROTATION);
}

// Goes from the top down, so that an element follows its anchor after the layout above it has run.
// The scroll view comes last, once everything below it has its place.
void layOutTree(Object& object) {
    if (Layout* layout = runningOn<Layout>(object)) layout->arrange();
    if (Graphic* graphic = runningOn<Graphic>(object)) graphic->prepare();
    forElementsOf(object, [](Object& child) {
        if (const Ref<RectTransform> element = child.get<RectTransform>()) element->followAnchor();
        layOutTree(child);
    });
    if (ScrollView* view = runningOn<ScrollView>(object)) view->keepContentInView();
}

Object* hitTree(Object& object, Vec2 point) {
    const Ref<RectTransform> element = object.get<RectTransform>();
    const Graphic* graphic = runningOn<Graphic>(object);
    const bool clips = runningOn<ScrollView>(object);
    const bool touched = (clips || (graphic && graphic->takesPointer)) && element && element->covers(point);
    // A scroll view that the point misses hides its whole subtree from the touch, even elements
    // that reach beyond its rectangle.
    if (clips && !touched) return nullptr;

    Object* topmost = touched ? &object : nullptr;
    forElementsOf(object, [&](Object& child) {
        // Later siblings are shown over earlier ones, and children over their parent, so the last
        // hit wins.
        if (Object* found = hitTree(child, point)) topmost = found;
    });
    return topmost;
}

}  // namespace

void Canvas::describe(Fields& fields) {
    fields.add("sortOrder", sortOrder);
}

float Canvas::scale() {
    return screen().size().y / HEIGHT;
}

Vec2 Canvas::size() {
    // For example, 2048 by 1536 pixels give 1024 by 768 units.
    return {divideOr(screen().size().x, scale()), HEIGHT};
}

void Canvas::onCreate() {
    rectTransform();
    creation = ++canvases().creations;
}

void Canvas::layOut() {
    coverScreen(object());
    layOutTree(object());
}

Canvases::Canvases() {
    graphics().onDrawOverlay.subscribe(*this, [this](DrawList& list) { draw(list); });
}

void Canvases::layOut() {
    // By index, and each canvas asked again: a layout may switch canvases on or off.
    const std::vector<Ref<Canvas>>& all = stack();
    for (size_t i = 0; i < all.size(); ++i) {
        if (const Ref<Canvas> canvas = all[i]; canvas && canvas->running())
            guarded(*canvas, [&] { canvas->layOut(); });
    }
    // Laying out one canvas may have carried along another that hangs in it.
    for (const Ref<Canvas>& canvas : stack()) coverScreen(canvas->object());
}

Ref<Object> Canvases::hit(Vec2 screenPoint) const {
    const std::vector<Ref<Canvas>>& all = stack();
    for (auto canvas = all.rbegin(); canvas != all.rend(); ++canvas) {
        if (Object* found = hitTree((*canvas)->object(), screenPoint)) return found;
    }
    return nullptr;
}

// Callers share one cached vector, so a later call can change the list that an earlier one
// returned.
const std::vector<Ref<Canvas>>& Canvases::stack() const {
    if (stackedAt != Running<Canvas>::changes()) {
        stackedAt = Running<Canvas>::changes();
        stacked.clear();
        for (Canvas& canvas : Running<Canvas>::walk()) stacked.emplace_back(canvas);
    }
    // Of equal orders, the canvas created later lies on top. An order may have changed since the last call.
    const auto order = [](const Ref<Canvas>& canvas) {
        // Pairs compare by their first part, then by the second: (0, 5) lies below (1, 2), but
        // above (0, 2).
        return std::pair(canvas->sortOrder, canvas->creation);
    };
    if (!std::ranges::is_sorted(stacked, {}, order)) std::ranges::sort(stacked, {}, order);
    return stacked;
}

void Canvases::draw(DrawList& list) const {
    GlyphCache& glyphs = engine().state<GlyphCache>();
    // Has to come before any letter is asked for, since it begins the drawing by which pages in
    // use are marked.
    glyphs.trim();
    const std::vector<Ref<Canvas>>& all = stack();
    for (size_t i = 0; i < all.size(); ++i) {
        if (const Ref<Canvas> canvas = all[i]; canvas && canvas->running())
            Painter(list, glyphs).paintTree(canvas->object());
    }
    // A clip left over from painting would otherwise also cut what is added to the list next.
    list.setClip(std::nullopt);
}

Canvases& canvases() {
    return engine().state<Canvases>();
}
