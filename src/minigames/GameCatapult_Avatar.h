#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Randomizer.h"
#include "platform/content/Fields.h"
#include "platform/scene/Object.h"

class Animator;
class AudioClip;

/// What the diver dives for.
class GameCatapult_Item final : public Component {
public:
    Ref<Animator> animator;
    std::string openTrigger = "open";
    /// The diver stops when nearer than this.
    float radius = 50;
    Asset<AudioClip> openAudio;

    void describe(Fields& fields) override;

    void Open();
};

/// The diver. It stands less than 200 units from the water line, and faces right.
///
///     Idle > Prepare > Fly > Dive > Action > Back > Idle
///
/// A jump that meets no target turns back when it surfaces, leaves its range or has taken `jumpTime`.
class GameCatapult_Avatar final : public Component {
public:
    enum class State { Idle, Prepare, Fly, Dive, Action, Back };
    using Targets = std::vector<Ref<GameCatapult_Item>>;

    /// Its object's own, unless this is set.
    Ref<Animator> animator;
    Ref<Object> traceDotTemplate;
    int dotsCount = 20;
    /// The pull that gives `speedFly`.
    float speedRadius = 500;
    std::vector<std::string> idleTriggers;
    std::string prepareTrigger;
    std::string flyTrigger;
    std::string diveTrigger;
    std::string goBackTrigger;
    std::string actionTrigger = "action";
    float actionDuration = 1;
    float waterY = 0;
    float speedFly = 1000;
    float speedBack = 200;
    /// Gravity in the air, and lift under water.
    float g = 500;
    float w = 300;
    /// Speeds under water are divided by 1 - k t, so a negative one brakes.
    float k = 0.5f;
    float jumpTime = 2;
    /// Gets the trigger "on".
    Ref<Animator> waterSplash;
    Asset<AudioClip> audioAction;
    Asset<AudioClip> audioPrepare;
    Asset<AudioClip> audioJump;
    Asset<AudioClip> audioDive;

    void describe(Fields& fields) override;

    /// The list stays the caller's, who empties a target's entry when told its object's id.
    void Init(Rect flightRange, const Targets& sharedTargets, std::function<void(int id)> onCatched);
    State GetState() const { return state; }
    const std::vector<Ref<Object>>& trace() const { return traceDots; }

    // A pull is the finger's offset from the diver. Both are ignored from the jump until it is back.
    void Prepare(Vec2 dir);
    void Throw(Vec2 dir);
    void Idle();

    // The path of a jump from the world point `from` with the pull `dv`. Times count from the jump.

    Vec2 Velocity(Vec2 dv, float speed) const;
    /// Until it comes down to the water line; 0 when it never gets up to it.
    float FlyTime(Vec2 from, Vec2 dv) const;
    Vec2 PointFly(Vec2 from, Vec2 dv, float time) const;
    Vec2 PointDive(Vec2 from, Vec2 dv, float time, float flyTime) const;
    Vec2 Point(Vec2 from, Vec2 dv, float time) const;
    /// The way made in `t` seconds under water, entered at the speed `v0`.
    float DiveX(float v0, float t) const;
    float DiveY(float v0, float t) const;

private:
    void onStart() override;
    void onFrame() override;

    void enter(State next, std::string_view trigger);
    void setTrigger(std::string_view trigger);
    void play(const Asset<AudioClip>& clip);

    void followPath();
    void enterWater();
    bool CatchTarget();
    bool IsInRange() const { return range.contains(object().xy()); }
    void GoBack(bool anyway);
    void GoBackComplete();
    Vec3 startInWorld() const;

    void CheckFlip();
    void CheckFlip(Vec2 dv);
    void Flip();

    void CreateTrace();
    void DrawTrace(Vec2 dv);
    void EnableTrace(bool shown);

    Rect range;
    const Targets* targets = nullptr;
    std::function<void(int id)> onTargetCatched;
    std::vector<Ref<Object>> traceDots;
    State state = State::Idle;
    Randomizer rndIdle;
    bool flipped = false;
    /// On the real-time clock.
    double startMoveTime = -1;
    Vec2 startDir{0};
    // Local positions: at the jump, and when the facing was last checked.
    Vec3 startPlace{0};
    Vec3 prevPlace{0};
};
