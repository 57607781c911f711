#pragma once

#include <vector>

#include "platform/render/Bitmap.h"

/// Which cells of a grid over a bitmap show anything. Without a graphics card a clear pixel costs as much as
/// any other, and the front layers of a backdrop are mostly clear.
class Coverage {
public:
    static constexpr int CELL = 32;

    explicit Coverage(const Bitmap& bitmap);

    /// Calls `visit(Rect)` with strips that hold all that shows within `region`, both in pixels from the
    /// top-left.
    template <class Visit>
    void forStrips(Rect region, Visit visit) const {
        for (const Rect& strip : strips) {
            const Vec2 low = glm::max(strip.min(), region.min());
            const Vec2 size = glm::min(strip.max(), region.max()) - low;
            if (size.x > 0 && size.y > 0) visit(Rect{low.x, low.y, size.x, size.y});
        }
    }

private:
    std::vector<Rect> strips;
};
