#pragma once

#include <vector>

#include "platform/render/Bitmap.h"

/// Which cells of a grid over a bitmap show anything. Without a graphics card a clear pixel costs as much as
/// any other, and the front layers of a backdrop are mostly clear.
class Coverage {
public:
    static constexpr int CELL = 32;

    /// Nothing shows until rows are added.
    Coverage(int width, int height);
    void addRow(int y, std::span<const Pixel> row);

    /// Calls `visit` with strips that hold all that shows within `region`, both in pixels from the
    /// top-left.
    void forStrips(Rect region, const std::function<void(Rect)>& visit) const;

private:
    int columns;
    int rows;
    std::vector<uint8_t> shows;  ///< for each cell, row by row
};
