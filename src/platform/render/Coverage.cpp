/*
 * Marks which cells of a grid hold a pixel with alpha above 0, then hands them out as rectangles.
 * Rows go in first through `addRow`, and `forStrips` joins neighbouring marked cells of one grid
 * row into one strip.
 */
#include "platform/render/Coverage.h"

#include <algorithm>

// Rounds up, so 33 pixels take 2 cells.
Coverage::Coverage(int width, int height)
    : columns((width + CELL - 1) / CELL), rows((height + CELL - 1) / CELL), shows(columns * rows) {}

void Coverage::addRow(int y, std::span<const Pixel> row) {
    // A pixel counts for the cells beside it too, because filtering reaches that far.
    uint8_t* above = &shows[std::max(y - 1, 0) / CELL * columns];
    // Row 31 marks cell rows 0 and 1, as row 32 does.
    uint8_t* below = &shows[std::min((y + 1) / CELL, rows - 1) * columns];
    for (int column = 0; column < columns; ++column) {
        if (above[column] && below[column]) continue;
        // Column 1 looks at pixels 31 to 64.
        const auto first = row.begin() + std::max(column * CELL - 1, 0);
        const auto last = row.begin() + std::min<size_t>((column + 1) * CELL + 1, row.size());
        if (std::any_of(first, last, [](Pixel pixel) { return pixel.a > 0; }))
            above[column] = below[column] = true;
    }
}

void Coverage::forStrips(Rect region, const std::function<void(Rect)>& visit) const {
    const glm::ivec2 first = glm::max(glm::ivec2(region.min()) / CELL, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(region.max()) / CELL + 1, glm::ivec2(columns, rows));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 low = glm::max(Vec2(x * CELL, y * CELL), region.min());
            while (x < end.x && shows[y * columns + x]) ++x;
            const Vec2 size = glm::min(Vec2(x * CELL, (y + 1) * CELL), region.max()) - low;
            // An unmarked cell leaves `x` where it was, so the width is not positive and nothing
            // is visited.
            if (size.x > 0 && size.y > 0) visit({low.x, low.y, size.x, size.y});
        }
    }
}
