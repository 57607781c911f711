#pragma once

// What a `GameDoubleCatch` is played with: the things, who throws them, who catches them, and their flight.

#include <functional>
#include <string>
#include <vector>

#include "core/Randomizer.h"
#include "platform/content/Asset.h"
#include "platform/scene/Object.h"

class Animator;
class AudioClip;

/// A thing to throw. Its object is only ever cloned, so it may be inactive.
class GameDoubleCatch_Item final : public Component {
public:
    /// -1 to the left, 1 to the right.
    int throwDir = 0;
    Asset<AudioClip> audioTake;
    Asset<AudioClip> audioThrow;

    void describe(Fields& fields) override;
};

/// The thrower. It does one thing at a time, and calls back when that is done.
class GameDoubleCatch_Launcher final : public Component {
public:
    Ref<Animator> animator;
    /// The hand.
    Ref<Object> itemPlace;
    std::string takeTrigger;
    float takeTime = 1;
    /// The times run to the moment at which the hand lets go.
    std::string throwLeftTrigger;
    float throwLeftTime = 1;
    std::string throwRightTrigger;
    float throwRightTime = 1;

    void describe(Fields& fields) override;

    /// Puts the item in the hand, and deletes what was there.
    void Place(Object& item);
    void Take(Object& item, std::function<void()> onTaken);
    /// To the left for a `dir` below 1. The hand is empty when `onThrown` is called.
    void Throw(int dir, std::function<void()> onThrown);
    void Throw(Object& item, int dir, std::function<void()> onThrown);

private:
    void act(const std::string& trigger, float seconds, std::function<void()> onDone);

    Wait action;
};

/// Catches what comes near its object. Another component has to move it.
class GameDoubleCatch_Catcher final : public Component {
public:
    /// Throws land a quarter to a half of this from where the catcher began.
    Vec2 range{0};
    float catchRadius = 50;
    Ref<Animator> animator;
    /// Where the last catch is shown.
    Ref<Object> itemPlace;
    std::string catchTrigger = "catch";
    std::vector<Asset<AudioClip>> audioCatch;

    void describe(Fields& fields) override;

    /// A spot to aim at, on the side of the base where the catcher is not.
    Vec3 GetTargetPosition() const;
    /// Shows the item in place of the last. Without an `itemPlace` it is deleted.
    void Place(Object& item);
    void Catch(Ref<Object> item);

private:
    void onStart() override { basePos = object().position(); }

    Vec3 basePos{0};
    Randomizer rndCatchAudio;
};

/// Flies its object along an arc, in real time, until it nears its target or falls below the ground.
class Bullet final : public Component {
public:
    using Callback = std::function<void(Bullet&)>;

    float g = 500;
    float groundLevel = -500;
    bool destroyOnComplete = true;

    void describe(Fields& fields) override;

    /// Passes a spot of the catcher's choice after `time` seconds.
    void Launch(const GameDoubleCatch_Catcher& catcher, float time, Callback onHit, Callback onMiss);
    void Launch(Vec3 startVelocity, Ref<Object> aim, float radius, Callback onHit, Callback onMiss);
    Vec3 GetFlyPosition() const;

private:
    void onFrame() override;

    void complete(Callback result);

    Callback onTarget;
    Callback onGround;
    double launchTime = -1;
    Ref<Object> target;
    float targetRadius = 0;
    Vec3 velocity{0};
    Vec3 startPosition{0};
    bool isFly = false;
};
