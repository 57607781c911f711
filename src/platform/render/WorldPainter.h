#pragma once

#include <vector>

#include "platform/render/DrawList.h"

class Camera;
class DrawGroup;
class Object;
class Renderer;

/// Lists the running renderers that a camera sees in the order of drawing: the opaque ones, then the rest
/// from back to front, and in tree order at equal depth.
class WorldPainter {
public:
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
    void paintSky(DrawList& list, const Camera& camera, const Material& sky);

    // Of the frame that is being drawn
    Mat4 worldToClip{1};
    Vec3 forward = Z_AXIS;
    std::vector<DrawItem> opaque, blended;
    Mesh skyMesh;
};
