#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjBase.h"
#include "platform/physics/Contact.h"

/// Flies its object on a parabola until it meets the floor, a target or an obstacle. A named target is
/// reached by distance. Tagged targets and obstacles are met by contact, and count only without a named
/// target. With neither kind of target the object stays where it is.
class ObjectBallistic final : public ObjBase, public ContactListener {
public:
    /// This and `g` are measured in a time that runs `timeRate` times as fast as the clock.
    Vec3 velocity{0};
    float timeRate = 10;
    float g = 9.8f;
    /// In the world.
    float floorY = 0;
    std::string targetName;
    std::string targetTag;
    float targetRadius = 100;
    std::string obstacleTag;
    bool startOnAwake = true;
    std::string onObstacleMessage;
    std::string onFloorMessage;
    std::string onTargetMessage;

    // Each is called after its message. The id is that of the object that was met.
    std::function<void()> onFloorAction;
    std::function<void(int id)> onTargetAction;
    std::function<void(int id)> onObstacleAction;

    void describe(Fields& fields) override;

    /// Starts a flight from where the object is.
    void Throw();

    static Vec3 calcPos(Vec3 startPos, Vec3 v, float t, float g);
    /// The height of the path at `x`; that of the start for a throw straight up.
    static float calcY(Vec3 startPos, float x, Vec3 v, float g);
    /// How far away the path comes down to `yTo` above its start. Not a number when it never gets there.
    static float calcMaxDist(Vec3 v, float yTo, float g);

private:
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const Contact& contact) override;

    void checkArrival();
    /// Ends the flight and sends the message. False when the answers to it have deleted this component.
    bool land(const std::string& message);
    /// Where the path entered a tagged target, or else where the object is.
    Vec3 targetHitPoint();
    std::optional<Vec3> targetHitBetween(Vec3 from, Vec3 to) const;

    Ref<Object> target;
    bool aimedByName = false;  ///< the flight goes on even if the target is deleted
    Vec3 startPos{0};
    std::vector<Vec3> posList;  ///< in the world, one for each frame of the flight
    double startTime = 0;
    bool flying = false;
    int obstacleBumpId = 0;
    int targetBumpId = 0;
};
