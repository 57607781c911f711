#include "platform/render/Shapes.h"

#include <algorithm>

namespace {

/// Keeps a face's vertices within the reach of 16-bit indices, six times over.
constexpr int MOST_TILES_A_SIDE = 50;
constexpr int MOST_SKY_REPEATS = 32;
constexpr glm::ivec2 SPHERE_CELLS{24, 12};
constexpr int SKY_CELLS_A_PICTURE = 12;

/// Adds a quad for each cell. `vertexAt(fraction, corner)` is told where a vertex lies in the whole grid and
/// in its cell, both from 0 to 1.
template <class VertexAt>
void addGrid(Mesh& mesh, glm::ivec2 cells, VertexAt vertexAt) {
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            Quad quad = makeQuad({0, 0, 1, 1});
            for (Vertex& vertex : quad) {
                const Vec2 corner = vertex.position;
                vertex = vertexAt((Vec2(column, row) + corner) / Vec2(cells), corner);
            }
            mesh.addQuad(quad);
        }
    }
}

/// The level direction that lies that many whole turns to the right of z.
Vec3 heading(float turns) {
    return {std::sin(turns * 2 * PI), 0, std::cos(turns * 2 * PI)};
}

}  // namespace

Mesh makeShape(Shape shape, Vec3 size, const Picture& picture, Vec2 tiles) {
    Mesh mesh;
    const glm::ivec2 cells = glm::clamp(glm::ivec2(glm::round(tiles)), 1, MOST_TILES_A_SIDE);
    const auto addFace = [&](Vec3 center, Vec3 right, Vec3 up) {
        addGrid(mesh, cells, [&](Vec2 at, Vec2 corner) {
            return Vertex{(center + right * (at.x - 0.5f) + up * (at.y - 0.5f)) * size, picture.uvAt(corner)};
        });
    };
    switch (shape) {
        case Shape::None: break;
        case Shape::Quad: addFace(Vec3(0), X_AXIS, Y_AXIS); break;
        case Shape::Plane: addFace(Vec3(0), X_AXIS, Z_AXIS); break;
        case Shape::Box:
            for (const float side : {-1.0f, 1.0f}) {
                addFace(Z_AXIS * side / 2.0f, X_AXIS * -side, Y_AXIS);
                addFace(X_AXIS * side / 2.0f, Z_AXIS * side, Y_AXIS);
                addFace(Y_AXIS * side / 2.0f, X_AXIS, Z_AXIS * side);
            }
            break;
        case Shape::Sphere:
            addGrid(mesh, SPHERE_CELLS, [&](Vec2 at, Vec2) {
                const Vec3 direction = heading(-at.x) * std::sin(at.y * PI) - Y_AXIS * std::cos(at.y * PI);
                return Vertex{direction * size / 2.0f, picture.uvAt(at)};
            });
            break;
    }
    return mesh;
}

void makeSky(Mesh& mesh, const Picture& picture, int repeat) {
    repeat = std::clamp(repeat, 1, MOST_SKY_REPEATS);
    const float share = 1 / static_cast<float>(repeat);
    const float height = 2 * PI * share * divideOr(picture.area.height, picture.area.width, 1);
    mesh.clear();
    for (int copy = 0; copy < repeat; ++copy) {
        // Three rows: the floor, the band and the ceiling.
        addGrid(mesh, {SKY_CELLS_A_PICTURE, 3}, [&](Vec2 at, Vec2) {
            const float up = std::clamp(at.y * 3 - 1, 0.0f, 1.0f);
            const bool pole = at.y == 0 || at.y == 1;
            const Vec3 out = pole ? Vec3(0) : heading((static_cast<float>(copy) + at.x - 0.5f) * share);
            return Vertex{out + Y_AXIS * (up - 0.5f) * height, picture.uvAt({at.x, up})};
        });
    }
}
