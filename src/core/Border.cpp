/*
 * Measures how much taller than 3:4 the screen is, then scales and moves the page's pieces by that
 * factor once, at the start.
 */
#include "core/Border.h"

#include "core/Camera2D.h"
#include "platform/device/Screen.h"

namespace {

constexpr float PAGE_HEIGHT_TO_WIDTH = 4.0f / 3;

void stretch(const Ref<Object>& piece, float factor) {
    if (piece) piece->setLocalScale(piece->localScale() * Vec3(1, factor, 1));
}

// `targetY` is the half height that a 3:4 page of the same width would have. With a factor of 4/3
// and a `realY` of 384 it is 288, so the ornament moves 96 units outward.
void shift(const Ref<Object>& ornament, float factor) {
    if (!ornament) return;
    const float realY = screen().size().y / 2 * Camera2D::unitsPerPixel();
    const float targetY = realY / factor;
    Log::debug("{} real={} targetY={} realY={}", Camera2D::targetHeight, screen().height, targetY, realY);
    ornament->moveBy(Y_AXIS * (realY - targetY) * signOf(ornament->localPosition().y));
}

}  // namespace

void Border::onStart() {
    const float factor = screen().size().y / screen().size().x / PAGE_HEIGHT_TO_WIDTH;
    for (const Ref<Object>& piece : findWithNameDeepSet("tracery-3")) stretch(piece, factor);
    stretch(findWithNameDeep("page-bg"), factor);
    shift(findWithNameDeep("tracery-1"), factor);
    shift(findWithNameDeep("tracery-2"), factor);
}
