/*
 * Checks both ways into premultiplied bytes: straight pixels against an integer reference over all
 * pairs of channel and alpha, and float colours against a table of expected bytes.
 */
#include "platform/render/Premultiplied.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

/// The exact integer result, which uploaded pictures have always had.
Pixel byIntegers(Pixel pixel) {
    const auto scaled = [&](uint8_t channel) {
        // Adding 127 before the division rounds to the nearest: 200 at alpha 200 gives (40000 +
        // 127) / 255 = 157, where the plain division would cut 156.86 down to 156.
        return static_cast<uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

auto bytes(Pixel pixel) {
    return std::tuple(int(pixel.r), int(pixel.g), int(pixel.b), int(pixel.a));
}

TEST(PremultipliedTest, APixelComesOutAsIntegerArithmeticMadeItForEveryChannelAndAlpha) {
    for (int channel = 0; channel < 256; ++channel) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            const Pixel straight{uint8_t(channel), uint8_t(255 - channel), uint8_t(channel / 3),
                                 uint8_t(alpha)};
            ASSERT_EQ(bytes(premultiplied(straight)), bytes(byIntegers(straight))) << channel << " " << alpha;
        }
    }
}

TEST(PremultipliedTest, AColourIsClampedAndRoundedToTheNearestByte) {
    // Alpha is clamped before it multiplies: in the third row 0.5 at alpha 1.5 gives 128, where
    // the unclamped product 0.75 would give 191.
    const struct {
        Color color;
        Pixel expected;
    } cases[] = {
        {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},
        {{0.4f, 0.5f, 0, 0.7f}, {71, 89, 0, 179}},  // rounding each channel first would give 72 and 90
        {{2, -1, 0.5f, 1.5f}, {255, 0, 128, 255}},
        {{1, 1, 1, -0.5f}, {0, 0, 0, 0}},
    };
    for (const auto& [color, expected] : cases) {
        EXPECT_EQ(bytes(premultiplied(color)), bytes(expected))
            << color.r << " " << color.g << " " << color.b << " " << color.a;
    }
}

}  // namespace
