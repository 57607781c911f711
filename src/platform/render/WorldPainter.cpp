/*
 * Walks the scene tree, sorts what the camera may see into an opaque and a blended queue, and
 * draws both into the list after the sky. `paint` sets the matrix and the view direction first,
 * because the walk culls and measures depth with them. The queues are refilled in each call, so
 * the renderer pointers in them count for one frame only.
 */
#include "platform/render/WorldPainter.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/DrawGroup.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Scene.h"

namespace {

/// Depths are compared in steps, so that the rounding errors of a turned parent don't shuffle its children.
constexpr float DEPTH_STEPS_A_UNIT = 1000;

/// False when all corners lie beyond the same side of the view.
bool mayBeSeen(const Bounds& bounds, const Mat4& toClip) {
    // Each corner yields six bits, two an axis, and only a side that all corners share survives
    // the masking. Corners at x = -3 and x = 2 with w = 1 set different bits, so the x axis can't
    // rule the box out.
    unsigned sidesBeyond = ~0u;
    for (int corner = 0; corner < 8 && sidesBeyond != 0; ++corner) {
        const Vec3 point = mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const glm::vec4 clip = toClip * glm::vec4(point, 1);
        unsigned sides = 0;
        for (int axis = 0; axis < 3; ++axis)
            sides = sides << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
        sidesBeyond &= sides;
    }
    return sidesBeyond == 0;
}

}  // namespace

void WorldPainter::paint(DrawList& list, const Camera& camera, const Material* sky) {
    worldToClip = camera.worldToClip();
    forward = camera.forward();
    opaque.clear();
    blended.clear();
    collect(scene().top(), nullptr);
    // The sort isn't stable, so the tree order has to be a key. Negating the depth puts the
    // farther first: 5000 before 2000.
    std::ranges::sort(blended, {}, [](const DrawItem& each) {
        return std::tuple(each.order, -each.depth, each.treeOrder);
    });
    // The depth buffer puts opaque things right in any order, so those of one texture can go together.
    std::ranges::sort(opaque, {}, [](const DrawItem& each) {
        const Texture* texture = each.renderer->paint().texture;
        return std::pair(texture ? std::string_view(texture->name()) : "", each.treeOrder);
    });

    if (sky && !camera.orthographic) paintSky(list, camera, *sky);
    list.setView(worldToClip, DrawList::Depth::TestAndWrite);
    for (const DrawItem& each : opaque) each.renderer->draw(list);
    // Blended things test against the opaque depths but write none, so they don't hide one
    // another.
    list.setView(worldToClip, opaque.empty() ? DrawList::Depth::Ignore : DrawList::Depth::Test);
    for (const DrawItem& each : blended) each.renderer->draw(list);
}

void WorldPainter::collect(const Object& parent, const DrawGroup* outerGroup) {
    for (const Object* object = parent.firstChild(); object; object = object->nextSibling()) {
        if (!object->active()) continue;
        // The outermost group wins over those below it.
        const DrawGroup* group = outerGroup ? outerGroup : Running<DrawGroup>::firstOn(*object);
        Running<Renderer>::forEachOn(*object, [&](const Renderer& renderer) { consider(renderer, group); });
        collect(*object, group);
    }
}

void WorldPainter::consider(const Renderer& renderer, const DrawGroup* group) {
    const Bounds bounds = renderer.localBounds();
    const Object& object = renderer.object();
    if (bounds.min == bounds.max || !mayBeSeen(bounds, worldToClip * object.matrix())) return;

    // Members of a group share the depth of the group's object, so among themselves they keep tree
    // order.
    const Vec3 middle = group ? group->object().position() : object.toWorld(bounds.center());
    // 2.0004 and 1.9996 both become 2000 and count as equally deep.
    const float depth = std::round(dot(middle, forward) * DEPTH_STEPS_A_UNIT);
    // A NaN among the keys would break the ordering that the sort relies on.
    if (!std::isfinite(depth)) return;
    std::vector<DrawItem>& queue = renderer.paint().surface == Surface::Opaque ? opaque : blended;
    queue.push_back({&renderer, group ? group->order : 0, depth, queue.size()});
}

void WorldPainter::paintSky(DrawList& list, const Camera& camera, const Material& sky) {
    makeSky(skyMesh, sky.picture ? *sky.picture : Picture(), sky.repeat);
    // The sky turns with the camera but never comes nearer, and no clipping plane cuts it.
    Mat4 projection = camera.projection();
    // Clip z is then 0 at any distance, which lies between -w and w for whatever is in front of
    // the camera.
    projection[2][2] = projection[3][2] = 0;
    list.setView(projection * mat4_cast(conjugate(camera.object().rotation())));
    list.add(skyMesh, {sky.texture.get(), sky.color, Surface::Opaque});
}
