#include "platform/ui/Painter.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Elements.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr float PRESSED_SCALE = 0.92f;
constexpr float PRESSED_BRIGHTNESS = 0.85f;
constexpr float IDLE_OPACITY = 0.5f;
/// Where a letter's ink may reach from the pen, in shares of its size: wide ones reach far to the right.
constexpr Rect LETTER_REACH{-2, -2, 6, 4};

/// Whether the placement is a canvas's own, but for a shift.
bool isUpright(const Mat4& placement) {
    constexpr float TOLERANCE = 1e-4f;
    return distance(Vec2(placement[0]), Vec2(Canvas::scale(), 0)) < TOLERANCE &&
           distance(Vec2(placement[1]), Vec2(0, Canvas::scale())) < TOLERANCE;
}

}  // namespace

void Painter::paintTree(const Object& object) const {
    Painter own = *this;
    if (const Button* button = runningOn<Button>(object)) own.takeLookOf(*button);
    if (const Graphic* graphic = runningOn<Graphic>(object)) {
        own.placement = own.squeeze * object.matrix();
        list->setClip(clip);
        graphic->draw(own);
    }
    if (const ScrollView* view = runningOn<ScrollView>(object))
        own.clipTo(view->rectTransform().screenRect());
    forElementsOf(object, [&](const Object& child) { own.paintTree(child); });
}

void Painter::takeLookOf(const Button& button) {
    const Vec3 middle = button.object().position();
    const float size = glm::mix(1.0f, PRESSED_SCALE, button.sunk());
    squeeze = translate(glm::scale(translate(squeeze, middle), Vec3(size)), -middle);
    brightness *= glm::mix(1.0f, PRESSED_BRIGHTNESS, button.sunk());
    if (!button.interactable) opacity *= IDLE_OPACITY;
}

void Painter::clipTo(Rect pixels) {
    const Rect outer = clip.value_or(pixels);
    const Vec2 corner = max(pixels.min(), outer.min());
    const Vec2 size = max(min(pixels.max(), outer.max()) - corner, Vec2(0));
    clip = {corner.x, corner.y, size.x, size.y};
}

void Painter::quad(const Quad& quad, Paint paint) {
    add(quad, paint, placement);
}

void Painter::letter(char32_t character, Vec2 pen, float fontSize, float outline, Color color) {
    const int pixelSize = std::clamp(roundToInt(fontSize * Canvas::scale()), 1, GlyphCache::LARGEST_SIZE);
    const float pixel = fontSize / static_cast<float>(pixelSize);
    const int band = outline > 0 ? std::max(1, roundToInt(divideOr(outline, pixel))) : 0;

    Mat4 toScreen = glm::scale(translate(placement, {pen, 0}), Vec3(pixel));
    // A letter is sharpest when its pixels are the screen's.
    if (isUpright(placement) && pixelSize < GlyphCache::LARGEST_SIZE) {
        toScreen = translate(Mat4(1), round(Vec3(toScreen[3])));
    }
    // Letters out of sight take no room among the glyphs, so a long text costs only what it shows.
    const auto size = static_cast<float>(pixelSize);
    const Rect reach{LETTER_REACH.x * size - band, LETTER_REACH.y * size - band,
                     LETTER_REACH.width * size + 2 * band, LETTER_REACH.height * size + 2 * band};
    if (!shows(makeQuad(reach), flattened(toScreen))) return;

    const Picture& glyph = glyphs->get({character, pixelSize, band});
    if (glyph.texture) add(glyph.quad(), {glyph.texture.get(), color}, toScreen);
}

Mat4 Painter::flattened(const Mat4& toScreen) {
    // Depth means nothing on a canvas, and must not carry an element out of view.
    Mat4 flat = toScreen;
    for (int column = 0; column < 4; ++column) flat[column].z = 0;
    return flat;
}

bool Painter::shows(Quad quad, const Mat4& flat) const {
    for (Vertex& corner : quad) corner.position = flat * glm::vec4(corner.position, 1);
    const auto [low, high] = Bounds::around(quad);
    const Rect seen = clip.value_or(Rect{0, 0, screen().size().x, screen().size().y});
    return high.x >= seen.x && high.y >= seen.y && low.x <= seen.max().x && low.y <= seen.max().y;
}

void Painter::add(const Quad& quad, Paint paint, const Mat4& toScreen) {
    const auto [r, g, b, a] = paint.color;
    paint.color = {r * brightness, g * brightness, b * brightness, a * opacity};
    const Mat4 flat = flattened(toScreen);
    if (clip && !shows(quad, flat)) return;
    list->add(quad, paint, flat);
}
