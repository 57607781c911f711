#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "sprites/TouchObject.h"

class Renderer;

// Components that play an object's animations on taps, on messages or as it moves.

/// Plays the current clip of its object's `Animation` in passes: forward, backward, to and fro, a number of
/// times or without end. A tap starts it, and turns a running play round.
class ObjectAnimator final : public TouchObject {
public:
    std::string onFinishMessage;
    std::string onLoopMessage;
    /// Counts as a tap.
    std::string messageToStart;
    /// Lets the pass end first, unless the clip loops by itself.
    std::string messageToStop;
    std::string messageToForward;
    std::string messageToBack;
    bool playOnAwake = false;
    /// With `frontAndBack`, the backward passes that follow the one forward pass.
    int playNumber = 1;
    /// The least time from the start of one pass to the start of the next.
    float delayAnimation = 0;
    float speedRate = 1;
    bool isLoop = false;
    bool frontAndBack = false;

    std::function<void()> onFinishAction;
    std::function<void()> onLoopAction;
    std::function<void(int id)> onFinishActionId;
    std::function<void(int id)> onLoopActionId;

    void describe(Fields& fields) override;

    void startPlay();
    /// The same with the tap sound.
    void StartPlay();
    /// Stops at once, and reports the finish.
    void stopPlay();

    // Of the current clip. Without one the answers are 0.
    float getLength() const;
    float getSpeed() const;
    void setSpeed(float speed) { SetAnimationSpeed(animation(), speed); }

private:
    void onCreate() override;
    void onStart() override;
    void onTapAction() override;
    void Update_This() override;
    void CatchMessage(std::string_view message) override;

    Ref<Animation> animation() const { return object().get<Animation>(); }
    void startPass();
    void continueLoop();
    void countPass();
    void reportLoop();
    void requestStop();

    bool activated = false;
    int playCount = 0;
    float baseSpeed = 1;
    double lastStartTime = -1;
    int dir = 0;  ///< 1 forward, -1 backward, 0 stopped or asked to stop
};

/// The base of animators that are worked like a player. By itself it plays nothing.
class ObjectAnimatorClass : public TouchObject {
public:
    std::string onFinishMessage;
    std::string onLoopMessage;
    /// Counts as a tap.
    std::string messageToStart;
    bool isLoop = false;
    bool frontAndBack = false;

    void describe(Fields& fields) override;

    virtual void Play() {}
    virtual void Stop() {}
    virtual void Pause() {}
    virtual void UnPause() {}
    virtual float getLength() const { return 0; }
    virtual float getSpeed() const { return 0; }
    virtual void setSpeed(float /*speed*/) {}

protected:
    void CatchMessage(std::string_view message) override;
};

/// Plays a ramp of its own renderer's alpha. `frontAndBack` turns it round at the top, and `isLoop` at the
/// bottom.
class ObjectAnimatorFade final : public ObjectAnimatorClass {
public:
    /// Of a ramp from 0 to 1 at speed 1.
    float fadeTime = 1;
    float alphaFrom = 0;
    float alphaTo = 1;
    bool playOnAwake = false;

    void describe(Fields& fields) override;

    void Play() override { fadeUp(); }
    void Stop() override { da = 0; }
    void Pause() override { pause = true; }
    void UnPause() override { pause = false; }
    float getLength() const override { return fadeTime; }
    float getSpeed() const override { return fadeSpeed; }
    /// Counts from the next play on.
    void setSpeed(float speed) override { fadeSpeed = speed; }

    void fadeUp() { da = fadeSpeed; }
    void fadeDown() { da = -fadeSpeed; }
    void setAlpha(float a);
    float getAlpha() const;

private:
    void onStart() override;
    void onTapAction() override;
    void Update_This() override;

    void reachTop();
    void reachBottom();

    float da = 0;  ///< the speed of the ramp: above 0 up, below 0 down
    float fadeSpeed = 1;
    bool pause = false;
};

/// Plays one clip of a list, by its index or its message. Taps play them in turn.
class ObjectAnimationPlayer final : public TouchObject {
public:
    std::vector<Asset<AnimationClip>> clips;
    /// Each starts the clip of the same index.
    std::vector<std::string> messagesToStart;

    void describe(Fields& fields) override;

    /// An index outside the list stops the animation.
    void Play(int clipIndex);
    int GetPlayingIndex() const { return n; }

    // These know of no animation before the first `Play`.
    void Stop();
    bool IsPlaying() const { return anime && anime->isPlaying(); }
    void SetAnimationSpeed(float speed) { ObjBase::SetAnimationSpeed(anime, speed); }

private:
    void onCreate() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

    Ref<Animation> anime;
    int n = 0;  ///< the clip that `Play` played last, or that a tap plays next
};

/// One way to answer a message.
struct TriggerPair {
    std::string message;
    std::string trigger;
    Asset<AudioClip> audio;

    void describe(Fields& fields);
};

/// Answers a message with a trigger of a state machine and a sound. The pairs of one message take turns in
/// random order.
class ObjectAnimatorTrigger final : public ObjBase {
public:
    Ref<Animator> animator;
    std::vector<TriggerPair> triggerPairs;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;

    std::vector<TriggerPair> GetTriggers(std::string_view message) const;
    /// Null for a message without pairs.
    const TriggerPair* GetRandromTrigger(std::string_view message);

    std::map<std::string, std::vector<TriggerPair>, std::less<>> triggers;
    std::map<std::string, Randomizer, std::less<>> randoms;
};

/// Runs a clip as fast as its own object moves in the world, and backward while that moves to the left.
class ObjectAnimateOnSpeed final : public Component {
public:
    Ref<Animation> anime;
    float rate = 1;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    Vec3 lastPos{0};
};

/// Plays its object's clip forward while the object moves along the weighted axes of its parent, and backward
/// while it moves against them.
class ObjectAnimatorOnMove final : public ObjBase {
public:
    Vec3 rate{1};

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    Vec3 lastPos{0};
    double lastTime = -1;
    Ref<Animation> anime;
};
