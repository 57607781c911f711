#pragma once

#include <glm/glm.hpp>

#include "platform/base/Math.h"
#include "platform/render/Bitmap.h"

/// A colour as blending expects it: red, green and blue times alpha, each rounded to the nearest byte.
/// Channels outside 0 to 1 are taken as the nearest end.
inline Pixel premultiplied(Color color) {
    const glm::vec4 straight = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    const glm::vec<4, uint8_t> bytes(glm::vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// The same for a pixel with straight alpha, exactly as rounding `channel * alpha / 255` in integers gives
/// it. Opaque and clear pixels, most of a picture, skip the arithmetic, which would give the same bytes.
inline Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    return premultiplied(Color{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f});
}
