#include "platform/render/Coverage.h"

#include <algorithm>

namespace {

/// Looks one pixel beyond the cell, because filtering reaches that far.
bool showsAnything(const Bitmap& bitmap, int left, int top) {
    const int right = std::min(left + Coverage::CELL + 1, bitmap.width);
    const int bottom = std::min(top + Coverage::CELL + 1, bitmap.height);
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            if (bitmap.at(x, y).a > 0) return true;
        }
    }
    return false;
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap) {
    for (int top = 0; top < bitmap.height; top += CELL) {
        for (int left = 0; left < bitmap.width; left += CELL) {
            if (!showsAnything(bitmap, left, top)) continue;
            const Vec2 corner(left, top);
            if (!strips.empty() && Vec2(strips.back().max().x, strips.back().y) == corner) {
                strips.back().width += CELL;
            } else {
                strips.push_back({corner.x, corner.y, CELL, CELL});
            }
        }
    }
}
