#pragma once

// Components that tie their object to something else. Freezing stops none of them. One that looks for an
// object by name does so among the active ones, and does nothing when there is none.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/TouchObject.h"

class Route;

/// Copies another object's turn and a share of its movement, and can fade as that one moves away.
class ObjectFollow final : public ObjBase {
public:
    /// For when `objTo` is not set.
    std::string objectName;
    Ref<Object> objTo;
    /// Anything but 0 copies the whole turn.
    float rotationRate = 1;
    /// Unless it is zero, the local position is set, counting from the world position at the start.
    Vec3 moveRate{1};
    /// The alpha that is lost with each unit of the way.
    Vec3 fadeRate{0};

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    Vec3 posToBase{0};
    Vec3 basePos{0};
};

/// Stays under a finger that is anywhere on the screen, and glides home when that lifts.
class ObjectFollowFinger final : public ObjBase {
public:
    bool startOnAwake = true;
    std::string messageToStart;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onFrame() override;

    Vec3 startPos{0};
    bool started = false;
    bool isDrag = false;
};

/// A 4 by 4 matrix as a scene writes it: up to 16 numbers, row by row. Those left out are 0.
struct MoveMatrix {
    std::array<glm::vec4, 4> rows{};

    /// Applies the upper-left 3 by 3 part.
    Vec3 operator*(Vec3 v) const {
        return {dot(Vec3(rows[0]), v), dot(Vec3(rows[1]), v), dot(Vec3(rows[2]), v)};
    }
};

void parseText(std::string_view text, MoveMatrix& value);

/// Repeats another object's local movement through a matrix: mirrored, in a ratio, or with its axes swapped.
class ObjectFollowMatrix final : public ObjBase {
public:
    std::string objectName;
    MoveMatrix moveMatrix;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> objFolowTo;
    Vec3 basePos{0};
    Vec3 basePosFollow{0};
};

/// Keeps taking back the turn that its parent gives it, like a lamp on a swinging beam. The higher its rates,
/// the nearer to upright it settles.
class ObjectCompensator final : public ObjBase {
public:
    /// The share of the turn about each axis that goes in a second.
    Vec3 rateXYZ{0.5f};

    void describe(Fields& fields) override;

private:
    void onFrame() override;
};

/// Stretches a rope or a beam, whose pivot is at its end, to another object. It only ever turns clockwise
/// from `axis`, so the target belongs on that side.
class ObjectConnect2D final : public ObjBase {
public:
    std::string objTargetName;
    Vec2 axis{1, 0};

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override { connect(); }

    void connect();

    Ref<Object> objTarget;
    Vec3 scale{1};
    float size = 1;  ///< of the sprite, along the axis
};

/// On a message it becomes a child of another object, and stays where it is.
class ObjectConnectTo final : public ObjBase {
public:
    std::string messageToConnect;
    std::string connectToName;

    void describe(Fields& fields) override;

private:
    void CatchMessage(std::string_view message) override;
};

/// Keeps its object's sprite as large as the screen. Without a sprite it scales the object by as much as the
/// screen differs from the one that scenes are laid out for.
class ObjectFitToScreen final : public ObjBase {
public:
    bool fitX = true;
    bool fitY = true;
    /// Both axes get the same measure: the height's, if that is fitted.
    bool proportional = false;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override { resize(); }

    void resize();
    /// `own`, with what is to be fitted taken from `full`.
    Vec2 fitted(Vec2 own, Vec2 full) const;

    Vec3 scale{1};
};

/// A ring dance: the children that it has at first circle on the ellipse that fits their places. It answers
/// no touches.
class ObjectHorovod final : public TouchObject {
public:
    /// The seconds of a round.
    float rotationTime = 1;
    /// Above 0 for counter-clockwise.
    int dir = 1;

    void describe(Fields& fields) override;

private:
    struct Dancer {
        Ref<Object> object;
        float angle;
        float rate;  ///< the size of its own ellipse against the common one
    };

    void onStart() override;
    void onFrame() override;

    std::vector<Dancer> dancers;
    Vec2 centre{0};
    Vec2 halfAxes{0};
    double startTime = 0;
};

/// Sends clones of an object along a route's nodes, lap after lap, by the real-time clock.
class ObjectCaravan final : public Component {
public:
    Ref<Route> route;
    Ref<Object> itemTemplate;
    int count = 0;
    /// The seconds of a lap.
    float duration = 0;

    void describe(Fields& fields) override;

private:
    struct Item {
        Ref<Object> object;
        float timeOffset;
    };

    void onStart() override;
    void onFrame() override { placeItems(); }

    /// The first field that the scene should have set; empty when there is none.
    std::string_view missingField() const;
    void placeItems();
    /// That far along one lap.
    Vec3 pointAt(float way) const;

    std::vector<Item> items;
    std::vector<Vec3> points;
    float totalDist = 0;
    double startTime = 0;
};
