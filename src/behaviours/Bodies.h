#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/Contact.h"
#include "sprites/TouchObject.h"

class ObjectAnimator;
class RigidBody;

// Components that steer rigid bodies, hang them up and report their contacts.

/// Steers its object's body by the device's tilt or, without a sensor, by dragging anywhere on the screen.
class ObjectAccelerated final : public TouchObject {
public:
    /// One is played at each change of direction, unless the last still sounds.
    std::vector<Asset<AudioClip>> audioMove;
    /// Plays them one after another instead.
    bool loopAudioMove = false;
    std::string messageToStart;
    bool startOnAwake = true;
    /// At full tilt.
    Vec2 maxVelocity{0};
    /// Sent only the first time.
    std::string onOutOfScreenMessage;
    /// The object is of `scaleFrom` at this height and of `scaleTo` at `yTo`. Equal heights leave its size.
    float yFrom = -384;
    float yTo = 384;
    float scaleFrom = 1;
    float scaleTo = 0.5f;
    /// The speed of the object's `ObjectAnimator` follows that of the body.
    bool syncAnimation = false;
    bool flipToDirection = false;
    /// Less tilt than this counts as none.
    Vec2 precision{0};

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void Update_This() override;
    void CatchMessage(std::string_view message) override;

    Vec3 tiltByTouch();
    void Accelerate(Vec3 a);
    Vec2 velocityAt(Vec3 tilt) const;
    void updateScale();
    void checkOutOfScreen();
    void playMoveSound();

    Ref<RigidBody> body;
    int currDir = 1;
    float startDirX = 1;
    bool outOfScreen = false;
    Ref<ObjectAnimator> anim;
    float animSpeed = 0;  ///< at full velocity
    Randomizer audioMoveRandom;
    Vec3 accelerationBase{0};  ///< how the device was held at the start
    bool started = false;
    Vec2 lastTouchPoint = NULL_VECTOR2;  ///< where the touch began
    Vec3 lastRigidSpeed{0};
};

/// Hangs its object's last child on a chain of hinged links, made from two templates in turn.
class ObjectChains final : public ObjBase {
public:
    int chainsNumber = 3;
    float chainMass = 0.01f;
    /// From one link down to the next.
    float chainDistance = 10;
    std::string chainName1 = "chain1";
    std::string chainName2 = "chain2";

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    void addLink(Object& prototype);
    void hangCore();
    RigidBody& makeSwing(Object& part) const;

    std::vector<Ref<Object>> chains;
    Ref<Object> coreObject;
    Ref<Object> chainLast;
};

/// Tells game code what its object collides with, unless it is frozen.
class ObjectCollider final : public ObjBase, public ContactListener {
public:
    std::function<void(Object& other)> onCollision;

private:
    void onCollisionEnter(const Contact& contact) override;
};
