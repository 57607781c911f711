/*
 * Reads the engine's picture once, on construction, and lets tests look up and compare pixels in
 * it.
 */
#include "support/Screenshot.h"

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/render/Graphics.h"

namespace {

constexpr int TOLERANCE = 3;

// Alpha is not compared.
MATCHER_P(IsCloseTo, color, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <=
           TOLERANCE;
}

}  // namespace

Screenshot::Screenshot() : bitmap(graphics().screenshot()) {}

Pixel Screenshot::at(int x, int y) const {
    // Turns coordinates from the middle, with y upward, into columns and rows from the top left.
    // At 640 by 480, (0, 0) is column 320, row 239, and (-320, 239) is column 0, row 0.
    return bitmap.at(bitmap.width / 2 + x, bitmap.height / 2 - 1 - y);
}

void Screenshot::save(const std::filesystem::path& file) const {
    replaceFile(file, bitmap.toPng());
}

testing::Matcher<Pixel> Shows(Pixel color) {
    return IsCloseTo(color);
}

// GoogleTest calls this to show a pixel in a failure message, as in "#ff8000ff".
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}
