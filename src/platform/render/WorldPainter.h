#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"

class Camera;
class Object;
class Renderer;

/// Knows the running renderers, and lists those that a camera sees in the order of drawing: the opaque ones,
/// then the rest from back to front, and in tree order at equal depth.
class WorldPainter {
public:
    void add(const Renderer& renderer);
    void remove(const Renderer& renderer);

    void paint(DrawList& list, const Camera& camera, const Material* sky);

private:
    struct Sighting {
        const Renderer* renderer;
        float depth;
        size_t treeOrder;
    };

    void collect(const Object& parent);
    void consider(const Renderer& renderer);
    void paintSky(DrawList& list, const Camera& camera, const Material& sky);

    std::unordered_multimap<const Object*, const Renderer*> running;

    // Of the frame that is being drawn
    Mat4 worldToClip{1};
    Vec3 forward = Z_AXIS;
    std::vector<Sighting> opaque, blended;
    Mesh skyMesh;
};
