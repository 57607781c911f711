#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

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
/// it. Textures are sent to the device through this, so each channel is looked up in a table of what the
/// colour's rule gives, made at first use; opaque and clear pixels, most of a picture, need no look-up.
inline Pixel premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    using Channels = std::array<uint8_t, 256>;
    static const std::array<Channels, 256> byAlpha = [] {
        std::array<Channels, 256> table{};
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int channel = 0; channel < 256; ++channel)
                table[alpha][channel] = premultiplied(Color{channel / 255.0f, 0, 0, alpha / 255.0f}).r;
        }
        return table;
    }();
    const Channels& scaled = byAlpha[pixel.a];
    return {scaled[pixel.r], scaled[pixel.g], scaled[pixel.b], pixel.a};
}
