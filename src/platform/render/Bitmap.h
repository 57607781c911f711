#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

/// Four bytes with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    /// Files with a longer side are refused before they are decoded.
    static constexpr int LONGEST_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Nothing when the bytes are no PNG, or a damaged or a huge one.
    static std::optional<Bitmap> fromPng(std::string_view bytes);
    /// The size that the first bytes of a PNG declare; nothing when they are no PNG's, or it is huge.
    static std::optional<glm::ivec2> sizeOfPng(std::string_view bytes);
    /// Empty for a bitmap without pixels.
    std::string toPng() const;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }
};
