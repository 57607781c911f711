/*
 * Gathers a frame's triangles into shared point and index arrays, cut into batches of equal state.
 * `begin` empties them, `setView` and `setClip` set what later calls of `add` use, and `add`
 * transforms the points before `batchFor` picks their batch. Without a clip only the last batch
 * can be joined; with one, an earlier batch can be too.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Premultiplied.h"

namespace {

constexpr size_t MOST_POINTS_IN_BATCH = UINT16_MAX;

Pixel fadedAt(float distance, const Paint& paint) {
    // With a range of 100 to 200, a point at 150 keeps half its alpha. Equal ends would divide by
    // zero, so `add` calls this only when they differ.
    const float gone = (distance - paint.fadeRange[0]) / (paint.fadeRange[1] - paint.fadeRange[0]);
    Color color = paint.color;
    color.a *= 1 - std::clamp(gone, 0.0f, 1.0f);
    return premultiplied(color);
}

}  // namespace

void DrawList::begin(Color background) {
    backdrop = background;
    // The records of clipped shapes may stay: they are read only under a clip, and setting one
    // after this renews them.
    clip.reset();
    allPoints.clear();
    allIndices.clear();
    allBatches.clear();
}

void DrawList::setView(const Mat4& toClip, Depth depthUse) {
    view = toClip;
    depth = depthUse;
}

void DrawList::setClip(std::optional<Rect> pixels) {
    if (pixels == clip) return;
    clip = pixels;
    clipped.clear();
    firstClippedBatch = allBatches.size();
}

void DrawList::add(std::span<const Vertex> vertices, std::span<const uint16_t> triangles, const Paint& paint,
                   const Mat4& placement) {
    if (triangles.empty() || paint.color.a <= 0) return;
    const size_t firstPoint = allPoints.size();
    const Mat4 toClip = view * placement;
    const Pixel color = premultiplied(paint.color);
    const bool fades = paint.fadeRange[0] != paint.fadeRange[1];
    for (const auto& [position, uv] : vertices) {
        const glm::vec4 point = toClip * glm::vec4(position, 1);
        allPoints.push_back({point, {uv.x, 1 - uv.y}, fades ? fadedAt(point.w, paint) : color, paint.cutoff});
    }

    const size_t chosen = batchFor({paint.texture, paint.surface, depth, clip}, firstPoint);
    // The indices go in at the end of the chosen batch, so every later batch moves back. They
    // count from the batch's first point: if that is 100 and the new points start at 140, each
    // index grows by 40.
    const auto batch = allBatches.begin() + chosen;
    const auto added = allIndices.insert(allIndices.begin() + batch->firstIndex + batch->indexCount,
                                         triangles.begin(), triangles.end());
    for (uint16_t& index : std::span(added, triangles.size())) index += firstPoint - batch->firstPoint;
    batch->indexCount += triangles.size();
    for (Batch& later : std::span(batch + 1, allBatches.end())) later.firstIndex += triangles.size();
}

bool DrawList::usesDepth() const {
    return std::ranges::any_of(allBatches,
                               [](const Batch& each) { return each.state.depth != Depth::Ignore; });
}

size_t DrawList::batchFor(const State& state, size_t firstPoint) {
    // The `max` keeps an empty list from wrapping below zero.
    if (!clip) return firstFitFrom(std::max<size_t>(allBatches.size(), 1) - 1, state, firstPoint);

    BatchBounds own{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Point& point : std::span(allPoints).subspan(firstPoint)) {
        own.low = glm::min(own.low, Vec2(point.position) / point.position.w);
        own.high = glm::max(own.high, Vec2(point.position) / point.position.w);
    }
    // The shape must not be drawn before anything it overlaps, so the search starts at the last
    // such batch. Joining that batch itself is fine, since new indices go to its end. Touching
    // edges are no overlap.
    size_t earliest = firstClippedBatch;
    for (const BatchBounds& other : clipped) {
        if (all(lessThan(own.low, other.high)) && all(lessThan(other.low, own.high)))
            earliest = std::max(earliest, other.batch);
    }
    own.batch = firstFitFrom(earliest, state, firstPoint);
    clipped.push_back(own);
    return own.batch;
}

size_t DrawList::firstFitFrom(size_t batch, const State& state, size_t firstPoint) {
    for (; batch < allBatches.size(); ++batch) {
        // Measured to the end of all points, because those of other batches may lie between.
        const bool hasRoom = allPoints.size() - allBatches[batch].firstPoint <= MOST_POINTS_IN_BATCH;
        if (hasRoom && allBatches[batch].state == state) return batch;
    }
    allBatches.push_back({state, firstPoint, allIndices.size()});
    return allBatches.size() - 1;
}
