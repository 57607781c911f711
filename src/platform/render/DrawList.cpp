#include "platform/render/DrawList.h"

#include <algorithm>

namespace {

constexpr size_t MOST_POINTS_IN_BATCH = UINT16_MAX;

Pixel premultiplied(Color color) {
    const glm::vec4 straight = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
    const glm::vec<4, uint8_t> bytes(glm::vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Pixel fadedAt(float distance, const Paint& paint) {
    const float gone = (distance - paint.fadeRange[0]) / (paint.fadeRange[1] - paint.fadeRange[0]);
    Color color = paint.color;
    color.a *= 1 - std::clamp(gone, 0.0f, 1.0f);
    return premultiplied(color);
}

}  // namespace

void DrawList::begin(Color background) {
    backdrop = background;
    clip.reset();
    allPoints.clear();
    allIndices.clear();
    allBatches.clear();
}

void DrawList::setView(const Mat4& toClip, Depth depthUse) {
    view = toClip;
    depth = depthUse;
}

void DrawList::add(std::span<const Vertex> vertices, std::span<const uint16_t> triangles, const Paint& paint,
                   const Mat4& placement) {
    if (triangles.empty() || paint.color.a <= 0) return;
    Batch& batch = batchFor({paint.texture, paint.surface, depth, clip}, vertices.size());

    const size_t base = allPoints.size() - batch.firstPoint;
    for (const uint16_t index : triangles) allIndices.push_back(static_cast<uint16_t>(base + index));
    batch.indexCount += triangles.size();

    const Mat4 toClip = view * placement;
    const Pixel color = premultiplied(paint.color);
    const bool fades = paint.fadeRange[0] != paint.fadeRange[1];
    for (const auto& [position, uv] : vertices) {
        const glm::vec4 point = toClip * glm::vec4(position, 1);
        allPoints.push_back({point, {uv.x, 1 - uv.y}, fades ? fadedAt(point.w, paint) : color, paint.cutoff});
    }
}

bool DrawList::usesDepth() const {
    return std::ranges::any_of(allBatches,
                               [](const Batch& each) { return each.state.depth != Depth::Ignore; });
}

DrawList::Batch& DrawList::batchFor(const State& state, size_t pointCount) {
    if (allBatches.empty() || allBatches.back().state != state ||
        allPoints.size() - allBatches.back().firstPoint + pointCount > MOST_POINTS_IN_BATCH) {
        allBatches.push_back({state, allPoints.size(), allIndices.size()});
    }
    return allBatches.back();
}
