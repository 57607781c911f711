#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

/// Four bytes with straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Is given each row of a picture in turn, from the top. The pixels last only for the call.
using RowVisitor = std::function<void(int y, std::span<const Pixel> row)>;

/// What the first bytes of a PNG tell.
struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    bool interlaced = false;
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
    /// Decodes with the memory of one row. False when the bytes are no PNG of that size, or an interlaced or
    /// a damaged one; some rows may have been visited by then.
    static bool readPngRows(std::string_view bytes, glm::ivec2 size, const RowVisitor& visit);
    /// For a picture from outside, which may be of any size: decodes with the memory of one row, and an
    /// interlaced one whole, so its size should be known to be sane. Whatever else the file holds costs no
    /// more than its bytes, and the work stops once its rows are in, or soon after `stop` is set. Gives back
    /// why the bytes are no PNG or a damaged one, or that it was stopped, and else nothing; some rows may
    /// have been visited by then.
    static std::string streamPng(std::string_view bytes, const RowVisitor& visit,
                                 const std::atomic<bool>& stop);
    /// The size that the first bytes of a PNG declare; nothing when they are no PNG's, or it is huge.
    static std::optional<glm::ivec2> sizeOfPng(std::string_view bytes);
    /// The same, however large; nothing when they are no PNG's.
    static std::optional<PngHeader> headerOfPng(std::string_view bytes);
    /// Empty for a bitmap without pixels.
    std::string toPng() const;

    std::span<const Pixel> row(int y) const { return std::span(pixels).subspan(y * width, width); }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }
};
