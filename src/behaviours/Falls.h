#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Contact.h"
#include "sprites/TouchObject.h"

class RigidBody;

// Components that let an object fall. A `lifeTime` of 0 or less is unlimited.

/// How a falling thing turns: not at all, evenly, or to face the way it flies.
enum class SpinType { NONE, ROTATE, FOLLOW };

inline EnumNames<SpinType> enumNames(SpinType) {
    using enum SpinType;
    return {{"NONE", NONE}, {"ROTATE", ROTATE}, {"FOLLOW", FOLLOW}};
}

/// Falls ever faster, without a body. The device's tilt, or a finger on it, adds a little pull.
class ObjectFallSimple final : public TouchObject {
public:
    /// Nothing pulls until it is touched. It falls all the same.
    bool sleepOnStart = false;
    float dragRate = 40;
    float accelerationRate = 200;
    float lifeTime = -1;
    /// Deletes the object when it is far off the screen.
    bool killOutside = false;
    SpinType spin = SpinType::ROTATE;

    void describe(Fields& fields) override;

    // Both replace the value before.
    /// In degrees a second.
    void addTorque(float spinSpeed) { thisSpin = spinSpeed; }
    void addVelocity(Vec3 speed) { thisSpeed = speed; }

private:
    static constexpr float forceLimit = 50;

    void onStart() override;
    void onTouchAction() override;
    void Update_This() override;

    void updateForce();
    Vec3 dragForce() const;
    Vec3 fallForce() const;
    void move();
    bool isFarOutside() const;

    Vec2 tapLast{0};  ///< in pixels from the middle of the screen
    bool isDrag = false;
    bool sleep = false;
    double startTime = 0;
    Vec3 thisForce{0};
    Vec3 thisSpeed{0};
    float thisSpin = 0;
};

/// A body that the player can flick with a finger or steer by tilt, and that sounds when it hits something.
class ObjectFall final : public TouchObject, public ContactListener {
public:
    /// Resting or rattling on one surface doesn't repeat it.
    Asset<AudioClip> collisionAudio;
    bool sleepOnStart = false;
    float accelerationRate = 200;
    bool useAccelerometer = true;
    /// Counts from the touch that wakes the body, and only without `killOutside`.
    float lifeTime = -1;
    bool killOutside = false;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void Update_This() override;
    void onCollisionEnter(const Contact& contact) override;

    void forgetDistantContact();
    bool isNewContact(std::span<const ContactPoint> points) const;
    void followFinger();
    void followTilt();
    bool isOffScreen() const;

    Ref<RigidBody> body;
    bool useGravity = true;
    double startTime = -1;
    Vec2 lastTouchPos = NULL_VECTOR2;
    std::optional<Vec3> lastCollisionPoint;  ///< the local position at the last contact, while still near it
    std::vector<Vec3> collisionNormals;
};

/// A body that tumbles away from the camera, and shrinks as it goes.
class ObjectFallZ final : public TouchObject {
public:
    float scaleVsDeep = 1;
    Vec3 startSpeed{0};
    /// In radians a second.
    float startRotationMin = 0;
    float startRotationMax = 0;
    /// It waits for a tap.
    bool sleepOnStart = true;
    float lifeTime = -1;

    void describe(Fields& fields) override;

private:
    void onTapAction() override;
    void Update_This() override;

    void init();
    void recede(RigidBody& body);

    bool started = false;
    double startTime = 0;
    float startZ = 0;
};
