/*
 * Finds the pixel at which a finger would hit something, by trying points and asking what lies
 * there. A canvas element counts as hit when the event system's receiver is within it, a collider
 * when the camera's ray hits its object and no receiver covers the point. Screen and world points
 * are converted without such a test, which is why reachable() makes it for them afterwards.
 */
#include "playtest/Spot.h"

#include <functional>

#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float SCREEN_UNITS = 768;

bool isOpen(Vec2 pixels) {
    return isOnScreen(pixels) && !EventSystem::receiverAt(pixels);
}

/// Tries the middle of an area, and then rings around it. Points run from -1 to 1.
std::optional<Vec2> searchOutward(const std::function<Vec2(Vec2)>& toScreen,
                                  const std::function<bool(Vec2)>& hits) {
    // One try in the middle, then eight at 45-degree steps on each ring: 17 at most, and the first
    // hit wins.
    for (const float reach : {0.0f, 0.4f, 0.8f}) {
        for (float angle = 0; angle < (reach == 0 ? 1 : 360); angle += 45) {
            const Vec2 pixels = toScreen(directionOf(angle) * reach);
            if (hits(pixels)) return pixels;
        }
    }
    return std::nullopt;
}

bool landsOn(const Object& element, Vec2 pixels) {
    const Ref<Object> receiver = EventSystem::receiverAt(pixels);
    return isOnScreen(pixels) && receiver && receiver->isWithin(element);
}

std::optional<Vec2> locateOnCanvas(const RectTransform& element) {
    const Rect area = element.screenRect();
    // With a centre of (200, 100) and a size of (100, 40), the point (0.4, 0) becomes (220, 100).
    return searchOutward([&](Vec2 at) { return area.center() + at * area.size() / 2.0f; },
                         [&](Vec2 pixels) { return landsOn(element.object(), pixels); });
}

std::optional<Vec2> locateInWorld(const Collider& collider, const Camera& camera) {
    const Volume volume = collider.volume();
    return searchOutward(
        [&](Vec2 at) {
            // Offsets lie in the volume's own x-y plane through its centre and turn with it; depth
            // is left out.
            return camera.worldToScreen(volume.center + volume.rotation * (Vec3(at, 0) * volume.halfSize));
        },
        [&](Vec2 pixels) {
            const std::optional<RayHit> hit = physics().raycast(camera.screenRay(pixels));
            return hit && hit->object == collider.object() && isOpen(pixels);
        });
}

}  // namespace

Spot::Spot(const Object& object) : kind(Kind::Object), target(object) {}

Spot Spot::onScreen(Vec2 pixels) {
    // The Vec2 constructor makes a world point, so the kind has to be set afterwards.
    Spot spot(pixels);
    spot.kind = Kind::Screen;
    return spot;
}

Spot Spot::onElement(const Object& element, Vec2 pixels) {
    Spot spot = onScreen(pixels);
    spot.target = element;
    return spot;
}

std::optional<Vec2> Spot::locate() const {
    if (kind == Kind::Screen) return point;
    const Ref<Camera> camera = Camera::main();
    if (kind == Kind::World) return camera ? std::optional<Vec2>(camera->worldToScreen(point)) : std::nullopt;

    if (!target || !target->active()) return std::nullopt;
    if (const Ref<RectTransform> element = target->get<RectTransform>()) return locateOnCanvas(*element);
    const Ref<Collider> collider = target->get<Collider>();
    return collider && camera ? locateInWorld(*collider, *camera) : std::nullopt;
}

bool Spot::reachable() const {
    const std::optional<Vec2> pixels = locate();
    // For an object, locate() has already tested the point that it returns, so having one is
    // enough.
    if (!pixels || kind == Kind::Object) return pixels.has_value();
    return target ? landsOn(*target, *pixels) : isOpen(*pixels);
}

bool isOnScreen(Vec2 pixels) {
    return Rect{0, 0, screen().size().x - 1, screen().size().y - 1}.contains(pixels);
}

float pixelsPerUnit() {
    // A screen 1536 pixels high gives 2 pixels to the unit.
    return screen().size().y / SCREEN_UNITS;
}
