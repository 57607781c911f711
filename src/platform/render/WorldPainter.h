#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"

class Camera;
class DrawGroup;
class Object;
class Renderer;

/// Knows the running renderers, and lists those that a camera sees in the order of drawing: the opaque ones,
/// then the rest from back to front, and in tree order at equal depth.
class WorldPainter {
public:
    void add(const Renderer& renderer);
    void remove(const Renderer& renderer);
    void add(const DrawGroup& group);
    void remove(const DrawGroup& group);

    void paint(DrawList& list, const Camera& camera, const Material* sky);

private:
    /// A renderer in view in this frame, with what it is sorted by.
    struct DrawItem {
        const Renderer* renderer;
        int order;
        float depth;
        size_t treeOrder;
    };

    void collect(const Object& parent, const DrawGroup* outerGroup);
    void consider(const Renderer& renderer, const DrawGroup* group);
    const DrawGroup* groupOf(const Object& object) const;
    void paintSky(DrawList& list, const Camera& camera, const Material& sky);

    std::unordered_multimap<const Object*, const Renderer*> running;
    std::unordered_map<const Object*, const DrawGroup*> groups;

    // Of the frame that is being drawn
    Mat4 worldToClip{1};
    Vec3 forward = Z_AXIS;
    std::vector<DrawItem> opaque, blended;
    Mesh skyMesh;
};
