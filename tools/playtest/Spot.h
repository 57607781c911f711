#pragma once

#include <optional>

#include "platform/scene/Object.h"

/// A place to put a finger. An object is looked for only at the moment of the touch, so it may move until
/// then.
class Spot {
public:
    /// Wherever a finger would hit that object, in the world or on a canvas: as near its middle as can be.
    Spot(const Object& object);
    Spot(const Component& component) : Spot(component.object()) {}
    Spot(Vec3 worldPoint) : kind(Kind::World), point(worldPoint) {}
    Spot(Vec2 worldPoint) : Spot(Vec3(worldPoint, 0)) {}
    static Spot onScreen(Vec2 pixels);
    /// A screen point at which the finger is to land on that canvas element.
    static Spot onElement(const Object& element, Vec2 pixels);

    /// The screen point, on the screen or not. Nothing for an object that no finger could hit now.
    std::optional<Vec2> locate() const;
    /// Whether a finger that lands now gets there: it is on the screen, and no button or panel is in the way.
    bool reachable() const;

private:
    enum class Kind { Object, World, Screen };

    Kind kind;
    Ref<const Object> target;
    Vec3 point{0};
};

bool isOnScreen(Vec2 pixels);
/// The 768th part of the screen's height.
float pixelsPerUnit();
