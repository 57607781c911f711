/*
 * Builds quads and gathers them into meshes, and measures the box around vertices.
 */
#include "platform/render/Mesh.h"

Quad makeQuad(Rect area, Rect region, bool rotated) {
    const Vec2 low = area.min();
    const Vec2 high = area.max();
    const float left = region.x;
    const float right = region.max().x;
    // Regions count y from the top and vertices from the bottom: y 0 with height 0.25 gives 1 and
    // 0.75.
    const float top = 1 - region.y;
    const float bottom = 1 - region.max().y;
    const std::array<Vec2, 4> uv{{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
    // A turn moves each corner to the next `uv`, so bottom-left reads the region's top-left.
    const size_t turn = rotated ? 1 : 0;
    return {{{{low, 0}, uv[turn]},
             {{low.x, high.y, 0}, uv[turn + 1]},
             {{high, 0}, uv[turn + 2]},
             {{high.x, low.y, 0}, uv[(turn + 3) % 4]}}};
}

Bounds Bounds::around(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    // Starting from zero would wrongly take in the origin.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

void Mesh::clear() {
    vertices.clear();
    triangles.clear();
}

void Mesh::addQuad(const Quad& quad) {
    // The indices come before the vertices, while the size is still the first new corner's index:
    // after one quad, 4, 5, 6, 4, 6, 7. They are 16 bits wide, so a mesh can hold at most 65536
    // vertices.
    for (const uint16_t corner : QUAD_TRIANGLES)
        triangles.push_back(static_cast<uint16_t>(vertices.size() + corner));
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

void Mesh::setQuad(const Quad& quad) {
    clear();
    addQuad(quad);
}
