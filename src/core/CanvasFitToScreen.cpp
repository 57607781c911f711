/*
 * Copies the visible size, in world units, to the object's rectangle, on the chosen axes.
 */
#include "core/CanvasFitToScreen.h"

#include "core/Camera2D.h"
#include "platform/base/Log.h"
#include "platform/content/Fields.h"
#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"

void CanvasFitToScreen::describe(Fields& fields) {
    fields.add("fitWidth", fitWidth);
    fields.add("fitHeight", fitHeight);
}

void CanvasFitToScreen::onStart() {
    const Vec2 visible = Camera2D::visibleSize();
    // A reference into the component, which is added if absent, so the assignments below change
    // the rectangle itself.
    Vec2& size = object().getOrAdd<RectTransform>().size;
    if (fitWidth) size.x = visible.x;
    if (fitHeight) size.y = visible.y;
    Log::debug("({}, {}) {} x {}", size.x, size.y, screen().width, screen().height);
}
