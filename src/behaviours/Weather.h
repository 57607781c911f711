#pragma once

// Effects made of many short-lived objects.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/TouchObject.h"

struct Material;
class ObjectAnimator;
class SpriteTextureMap2D;

/// Lets pictures of an atlas fly off in straight lines and vanish. It goes on while it is frozen.
class ObjectParticle final : public ObjBase {
public:
    Asset<Material> material;
    /// A particle shows `sprName` + n + ".png", for an n from `nFrom` to `nTo`, both included.
    std::string sprName;
    int nFrom = 1;
    int nTo = 3;
    Vec2 speedMin{50};
    Vec2 speedMax{100};
    /// The seconds of a flight.
    float timeMin = 1;
    float timeMax = 2;
    /// How far to either side of the emitter a particle may appear.
    Vec2 size{100};
    /// The seconds between two particles.
    float delayMin = 0.5f;
    float delayMax = 1;
    bool startOnAwake = false;

    void describe(Fields& fields) override;

    /// After a long stop, the first particle comes at once.
    void StartParticles() { started = true; }
    /// Those in flight fly on.
    void StopParticles() { started = false; }
    void generateParticle();
    static void deleteParticle(Ref<Object> obj) { Delete(obj); }

private:
    void onStart() override;
    void onFrame() override;

    void scheduleNext();

    Randomizer random;
    double nextGenerateTime = -1;
    bool started = false;
};

/// What a source of smoke hands on to each of its clouds.
class SmokeTraits : public ObjBase {
public:
    /// The direction of the drift, and its acceleration.
    float windDirection = 0;
    float windForce = 0;
    /// Adds a slight pull downward.
    bool useGravitation = false;
    /// A cloud's size is `sampleScale` times a factor that grows from `sampleScaleFrom`, by `scaleSpeed` in a
    /// second or, unless that is above 0, with the cube of its age.
    float sampleScale = 1;
    float sampleScaleFrom = 0;
    float scaleSpeed = -1;
    /// Below 1, a cloud fades in from this alpha.
    float sampleAlfaFrom = 1;
    /// The seconds of a full turn. Unless it is above 0, all clouds turn slowly counter-clockwise.
    float rotationTime = -1;

    void describe(Fields& fields) override;

    void copyTraits(const SmokeTraits& from);
};

/// Releases clouds of smoke. They belong to the top of its tree, so they stay behind when it moves.
class ObjectSmoke final : public SmokeTraits {
public:
    std::string messageToStart;
    std::string messageToPause;
    /// Pauses or resumes.
    std::string stateSwitchMessage;
    /// What a cloud is cloned from: an object with a renderer, active or not.
    Ref<Object> sample;
    /// The seconds between two clouds.
    float generateTime = 0.5f;
    bool playOnStart = true;
    float cloudLifeTime = 5;
    /// 1 or -1; with 0 each cloud picks its own.
    int rotationDir = 0;
    /// Above 0, the source pauses this long after each start.
    float duration = -1;

    ObjectSmoke();

    void describe(Fields& fields) override;

    void Go();
    /// Releases clouds of many ages at once, as if it had been smoking for a while.
    void startClouds();
    /// A cloud that is already `time` seconds old; empty without a sample.
    Ref<Object> generateCloud(float time);

private:
    void onStart() override;
    void onFrame() override;
    void CatchMessage(std::string_view message) override;

    double startTime = -1;
    double lastTime = 0;
    bool pause = true;
};

/// One cloud of smoke: it drifts, grows, turns and fades, and then deletes its object.
class ObjectSmokeSample final : public SmokeTraits {
public:
    /// Of the object that it was cloned from.
    std::string sampleName;
    float lifeTime = 10;
    float rotationDir = 0;

    void describe(Fields& fields) override;

    /// Makes it that old, and places it accordingly.
    void setTime(float time);
    void move();
    void fade();
    Vec3 getScale(float t) const;
    void setAlfa(float a);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    double startTime = 0;
    float dA = 0;  ///< the share by which its direction differs from the wind's
    float rotSpeed = 60;
    Vec3 startPos{0};
};

/// Hides its object's children, and on a tap lets a burst of their copies travel a straight way and vanish.
class ObjectSnowFallGenerator final : public TouchObject {
public:
    /// Acts as a tap.
    std::string messageToStart;
    int itemsNumber = 5;
    /// The size of the rectangle around the generator in which the items appear.
    Vec2 range{0};
    float scaleMin = 0.75f;
    float scaleMax = 1.25f;
    /// In the generator's space.
    Vec3 moveVector{0};
    float moveTimeMin = 0.75f;
    float moveTimeMax = 1.25f;
    /// The least seconds between two bursts.
    float generationDelay = 1;

    void describe(Fields& fields) override;

    /// However recent the last burst is.
    void generate(int count);
    static void onMoveComplete(Ref<Object> obj) { Delete(obj); }
    /// A world point where an item may appear.
    Vec3 getRandomPos() const;

private:
    void onStart() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

    void release(Object& proto);

    std::vector<Ref<Object>> protos;
    double lastGenerateTime = -HUGE_VAL;
};

/// A shower: on a tap the atlas sprites of its object's children fade in, and by half its time out again. It
/// makes the object's `ObjectAnimator` loop meanwhile, but leaves starting it to that one's own triggers.
class ObjectRain final : public TouchObject {
public:
    float rainTime = 4;
    float animationSpeedRate = 1;
    /// Acts as a tap.
    std::string messageToStart;
    std::string onFinishMessage;
    bool killOnFinish = true;

    void describe(Fields& fields) override;

    void Go();
    std::vector<Ref<SpriteTextureMap2D>> getSprs() const;
    void setAllAlpha(float a);

private:
    void onStart() override;
    void onTapAction() override { Go(); }
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    void resetAnimator(bool looping);
    void finish();

    Ref<ObjectAnimator> animator;
    std::vector<Ref<SpriteTextureMap2D>> sprs;
    double startTime = -1;
};
