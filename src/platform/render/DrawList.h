#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Material.h"

/// What triangles are filled with. The colour and the cut-off value go into the vertices, so they break no
/// batch.
struct Paint {
    /// Null for a plain colour. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    Color color;
    Surface surface = Surface::Blended;
    float cutoff = 0;
    /// Between these two distances in front of a perspective camera the vertices fade away, unless they are
    /// equal.
    Vec2 fadeRange{0};
};

/// One frame's triangles in the order of drawing, joined into as few batches as that order allows.
class DrawList {
public:
    struct Point {
        glm::vec4 position;  ///< in clip space
        Vec2 uv;             ///< with y from the top, as bitmaps lie
        Pixel color;         ///< multiplied by its alpha
        float cutoff;
    };

    enum class Depth : uint8_t { Ignore, Test, TestAndWrite };

    /// What all triangles of one draw call share.
    struct State {
        const Texture* texture = nullptr;
        Surface surface = Surface::Blended;
        Depth depth = Depth::Ignore;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        size_t firstPoint = 0;  ///< the batch's indices count from here
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Empties the list, and keeps its memory.
    void begin(Color background);
    /// For what is added from now on: the way from its space to clip space.
    void setView(const Mat4& toClip, Depth depth = Depth::Ignore);
    /// For what is added from now on: the screen pixels outside which nothing is drawn. What is clipped is
    /// mostly a list of like cells, so there a shape joins an earlier batch if it overlaps nothing after
    /// that.
    void setClip(std::optional<Rect> pixels);

    /// `placement` leads from the vertices' space to the view's.
    void add(std::span<const Vertex> vertices, std::span<const uint16_t> triangles, const Paint& paint,
             const Mat4& placement = Mat4(1));
    void add(const Quad& quad, const Paint& paint, const Mat4& placement = Mat4(1)) {
        add(quad, QUAD_TRIANGLES, paint, placement);
    }
    void add(const Mesh& mesh, const Paint& paint, const Mat4& placement = Mat4(1)) {
        add(mesh.vertices, mesh.triangles, paint, placement);
    }

    Color background() const { return backdrop; }
    bool usesDepth() const;
    const std::vector<Point>& points() const { return allPoints; }
    const std::vector<uint16_t>& indices() const { return allIndices; }
    const std::vector<Batch>& batches() const { return allBatches; }

private:
    /// The screen rectangle that some points of a batch cover.
    struct BatchBounds {
        Vec2 low, high;
        size_t batch = 0;
    };

    /// The index of the batch for the points from `firstPoint` to the last.
    size_t batchFor(const State& state, size_t firstPoint);
    size_t firstFitFrom(size_t batch, const State& state, size_t firstPoint);

    Color backdrop;
    Mat4 view{1};
    Depth depth = Depth::Ignore;
    std::optional<Rect> clip;
    size_t firstClippedBatch = 0;
    std::vector<BatchBounds> clipped;  ///< what was added since the clip last changed
    std::vector<Point> allPoints;
    std::vector<uint16_t> allIndices;
    std::vector<Batch> allBatches;
};
