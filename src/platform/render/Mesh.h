#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Math.h"

struct Vertex {
    Vec3 position{0};
    /// From (0, 0) at the texture's bottom-left corner to (1, 1) at its top-right.
    Vec2 uv{0};
};

/// Corners in the order bottom-left, top-left, top-right, bottom-right.
using Quad = std::array<Vertex, 4>;

/// The quad that fills `area` with `region` of a texture. The region runs from 0 to 1, with y from the top. A
/// `rotated` one holds its picture turned a quarter turn clockwise.
Quad makeQuad(Rect area, Rect region = {0, 0, 1, 1}, bool rotated = false);

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds around(std::span<const Vertex> vertices);
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
};

/// Triangles, of which both faces are drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<uint16_t> triangles;

    bool empty() const { return vertices.empty(); }
    void clear();
    void addQuad(const Quad& quad);
    /// Makes the mesh that one quad, in the memory that it has.
    void setQuad(const Quad& quad);
};

inline constexpr std::array<uint16_t, 6> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
