/*
 * Moves the diver through aiming, jump, dive, catch and return. The path is a formula of the time
 * since the jump and not a sum of small steps, so the dots drawn while aiming and the flight
 * itself both come from Point and agree. Each frame of a jump places the diver, looks for a target
 * first and only then for the water line or the end of the jump. The return is left to tweens,
 * whose callbacks lead back to Idle. The start is kept relative to the parent, so a moving
 * platform takes the path and the way home along.
 */
#include "minigames/GameCatapult_Avatar.h"

#include <algorithm>
#include <cmath>

#include "core/ObjBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

/// The share of its size that a dot loses along the trace.
constexpr float TRACE_TAPER = 0.5f;
constexpr float UNDER_WATER_DOT_ALPHA = 0.3f;
/// From nearer than this the diver climbs onto the platform.
constexpr float CLIMB_DISTANCE = 200;
constexpr float CLIMB_SECONDS = 0.5f;
/// A smaller step to the side is a rounding error, and no reason to turn round.
constexpr float LEAST_TURNING_STEP = 0.01f;
/// The dive formulas have a pole where k t is 1, and are kept this far from it.
constexpr float POLE_MARGIN = 0.001f;
/// They also divide by k. Below this the water is taken to have no effect on the speed.
constexpr float LEAST_WATER_FACTOR = 0.01f;

// The logarithm both dive formulas share. It is 0 at t = 0, so a dive begins exactly where the
// flight ends. With k = 0.5 the pole lies at t = 2, where the margin gives log(0.001), about -6.9,
// instead of minus infinity.
float waterLog(float k, float t) {
    return std::log(std::max(std::abs(k * t - 1), POLE_MARGIN));
}

}  // namespace

void GameCatapult_Item::describe(Fields& fields) {
    fields.add("animator", animator);
    fields.add("openTrigger", openTrigger);
    fields.add("radius", radius);
    fields.add("openAudio", openAudio);
}

void GameCatapult_Item::Open() {
    if (animator) animator->trigger(openTrigger);
    ObjBase::PlayAudio(object(), openAudio);
}

void GameCatapult_Avatar::describe(Fields& fields) {
    fields.add("animator", animator);
    fields.add("traceDotTemplate", traceDotTemplate);
    fields.add("dotsCount", dotsCount);
    fields.add("speedRadius", speedRadius);
    fields.add("idleTriggers", idleTriggers);
    fields.add("prepareTrigger", prepareTrigger);
    fields.add("flyTrigger", flyTrigger);
    fields.add("diveTrigger", diveTrigger);
    fields.add("goBackTrigger", goBackTrigger);
    fields.add("actionTrigger", actionTrigger);
    fields.add("actionDuration", actionDuration);
    fields.add("waterY", waterY);
    fields.add("speedFly", speedFly);
    fields.add("speedBack", speedBack);
    fields.add("g", g);
    fields.add("w", w);
    fields.add("k", k);
    fields.add("jumpTime", jumpTime);
    fields.add("waterSplash", waterSplash);
    fields.add("audioAction", audioAction);
    fields.add("audioPrepare", audioPrepare);
    fields.add("audioJump", audioJump);
    fields.add("audioDive", audioDive);
}

void GameCatapult_Avatar::Init(Rect flightRange, const Targets& sharedTargets,
                               std::function<void(int id)> onCatched) {
    // Only the address of the list is kept. It has to outlive the diver's use of it, and an entry
    // the caller empties is skipped from the next look on.
    range = flightRange;
    targets = &sharedTargets;
    onTargetCatched = std::move(onCatched);
}

void GameCatapult_Avatar::onStart() {
    if (waterSplash) waterSplash->object().setActive(false);
    prevPlace = object().localPosition();
    if (!animator) animator = object().get<Animator>();
    if (!traceDotTemplate) Log::error("{}: \"traceDotTemplate\" is missing", path());
}

// State changes go through here, which keeps the dots visible in Prepare alone. Dots have to exist
// before the call, so Prepare creates them first.
void GameCatapult_Avatar::enter(State next, std::string_view trigger) {
    state = next;
    setTrigger(trigger);
    EnableTrace(state == State::Prepare);
}

void GameCatapult_Avatar::setTrigger(std::string_view trigger) {
    if (animator) animator->trigger(trigger);
}

void GameCatapult_Avatar::play(const Asset<AudioClip>& clip) {
    ObjBase::PlayAudio(object(), clip);
}

// Aiming

void GameCatapult_Avatar::Prepare(Vec2 dir) {
    if (state == State::Idle) {
        CreateTrace();
        enter(State::Prepare, prepareTrigger);
        play(audioPrepare);
    }
    // Later calls during one aim get here without a new trigger or sound, and just redraw the
    // trace for the new pull.
    if (state != State::Prepare) return;
    DrawTrace(dir);
    CheckFlip(dir);
}

void GameCatapult_Avatar::Throw(Vec2 dir) {
    if (state != State::Prepare) return;
    startMoveTime = realNow();
    startDir = dir;
    // Taken at the throw, because it is both the origin of the path and the place to climb back
    // to.
    startPlace = object().localPosition();
    enter(State::Fly, flyTrigger);
    play(audioJump);
}

void GameCatapult_Avatar::Idle() {
    // A diver already idle gets no second trigger. The state is not checked for a jump: called in
    // mid-air, this would stop the path where it is, so callers must check first.
    if (state != State::Idle) enter(State::Idle, rndIdle.pick(idleTriggers));
}

void GameCatapult_Avatar::CreateTrace() {
    if (!traceDots.empty() || !traceDotTemplate) return;
    for (int i = 0; i < dotsCount; ++i) {
        Object& dot = traceDotTemplate->clone(ObjBase::Root());
        // With 20 dots the first keeps its full size and the last has 1 - 0.5 * 19 / 20 = 0.525 of
        // it.
        dot.setLocalScale(traceDotTemplate->localScale() * (1 - TRACE_TAPER * i / dotsCount));
        traceDots.emplace_back(dot);
    }
}

void GameCatapult_Avatar::DrawTrace(Vec2 dv) {
    const Vec2 from = object().xy();
    const float flyTime = FlyTime(from, dv);
    for (int i = 0; i < std::ssize(traceDots); ++i) {
        // A jumpTime of 2 and 20 dots put them 0.1 seconds apart, from 0 to 1.9.
        const float time = jumpTime / dotsCount * i;
        traceDots[i]->setPosition({Point(from, dv, time), 0});
        if (const Ref<SpriteRenderer> renderer = traceDots[i]->get<SpriteRenderer>()) {
            renderer->setAlpha(time <= flyTime ? 1 : UNDER_WATER_DOT_ALPHA);
        }
    }
}

void GameCatapult_Avatar::EnableTrace(bool shown) {
    for (const Ref<Object>& dot : traceDots) dot->setActive(shown);
}

// The path

Vec2 GameCatapult_Avatar::Velocity(Vec2 dv, float speed) const {
    // The speed grows with the pull up to speedRadius and stays level beyond it: with a radius of
    // 500, a pull of 250 gives half speed and one of 800 full speed.
    return unit(dv) * speed * std::min(1.0f, divideOr(length(dv), speedRadius, 1));
}

float GameCatapult_Avatar::FlyTime(Vec2 from, Vec2 dv) const {
    const float vy = Velocity(dv, speedFly).y;
    // Solves from.y + vy t - g t² / 2 = waterY and takes the later root, the one on the way down.
    // From 100 above the water with vy = 0 and g = 500, the discriminant is 100000 and the time
    // about 0.63 seconds. A negative one means that the top of the arc stays below the line.
    const float discriminant = vy * vy + 2 * g * (from.y - waterY);
    return discriminant < 0 ? 0 : divideOr(vy + std::sqrt(discriminant), g, jumpTime);
}

Vec2 GameCatapult_Avatar::PointFly(Vec2 from, Vec2 dv, float time) const {
    return from + Velocity(dv, speedFly) * time - Vec2(0, g * time * time / 2);
}

Vec2 GameCatapult_Avatar::PointDive(Vec2 from, Vec2 dv, float time, float flyTime) const {
    const Vec2 v = Velocity(dv, speedFly);
    const float under = time - flyTime;
    // The dive takes over the speed at the water line: x is unchanged by the flight, while y has
    // lost g for each second in the air.
    return {from.x + v.x * flyTime + DiveX(v.x, under), waterY + DiveY(v.y - g * flyTime, under)};
}

Vec2 GameCatapult_Avatar::Point(Vec2 from, Vec2 dv, float time) const {
    const float flyTime = FlyTime(from, dv);
    return time <= flyTime ? PointFly(from, dv, time) : PointDive(from, dv, time, flyTime);
}

float GameCatapult_Avatar::DiveX(float v0, float t) const {
    if (std::abs(k) < LEAST_WATER_FACTOR) return v0 * t;
    // The integral of v0 / (1 - k t). At v0 = 300 and t = 1 the way is about 416 with k = 0.5, and
    // about 243 with k = -0.5.
    return -v0 * waterLog(k, t) / k;
}

float GameCatapult_Avatar::DiveY(float v0, float t) const {
    if (std::abs(k) < LEAST_WATER_FACTOR) return v0 * t + w * t * t / 2;
    // The integral of (v0 + w t) / (1 - k t), so the diver turns upward at t = -v0 / w. Entering
    // at -300 with w = 300 and k = 0.5, it is deepest after 1 second, about 184 below the line.
    return -((w + k * v0) * waterLog(k, t) + k * w * t) / (k * k);
}

// The jump

void GameCatapult_Avatar::onFrame() {
    if (state == State::Back) CheckFlip();
    if (state == State::Fly || state == State::Dive) followPath();
    if ((state == State::Back || state == State::Dive) && !isSounding(object())) play(audioDive);
}

void GameCatapult_Avatar::followPath() {
    // Real time runs on while the game is in the background, and would carry the diver miles away.
    const float time = std::min(static_cast<float>(realNow() - startMoveTime), jumpTime);
    const Vec2 point = Point(startInWorld(), startDir, time);
    object().setXY(point);
    // A catch has already changed the state to Action, and going on would overwrite it with Dive
    // or Back.
    if (CatchTarget()) return;
    if (point.y <= waterY && state != State::Dive) enterWater();
    CheckFlip();
    // Being above the line counts only once the dive has begun; otherwise the jump would end in
    // its first frame.
    const bool surfaced = state == State::Dive && point.y >= waterY;
    if (time >= jumpTime || surfaced || !IsInRange()) GoBack(false);
}

void GameCatapult_Avatar::enterWater() {
    enter(State::Dive, diveTrigger);
    if (!waterSplash) return;
    Object& splash = waterSplash->object();
    splash.setActive(true);
    splash.setXY({object().xy().x, waterY});
    waterSplash->trigger("on");
    if (const Ref<AudioSource> source = splash.get<AudioSource>(); source && !ObjBase::mute()) source->play();
}

bool GameCatapult_Avatar::CatchTarget() {
    if (!targets) return false;
    for (const Ref<GameCatapult_Item>& target : *targets) {
        if (!target) continue;
        const Vec2 way = target->object().xy() - object().xy();
        if (length(way) >= target->radius) continue;
        enter(State::Action, actionTrigger);
        CheckFlip(way);
        play(audioAction);
        target->Open();
        // Action and Back do not look for targets, so this one is not caught again while it waits.
        // The callback empties its entry before the next jump can start.
        after(actionDuration, [this, id = target->object().id()] {
            GoBack(false);
            onTargetCatched(id);
        });
        return true;
    }
    return false;
}

Vec3 GameCatapult_Avatar::startInWorld() const {
    const Ref<Object> platform = object().parent();
    return platform ? platform->toWorld(startPlace) : startPlace;
}

void GameCatapult_Avatar::GoBack(bool anyway) {
    // Repeated calls on the way back are ignored. GoBackComplete passes true to set a new course,
    // since the state is still Back then.
    if (state == State::Back && !anyway) return;
    enter(State::Back, goBackTrigger);
    const Vec3 start = startInWorld();
    const float seconds = divideOr(distance(object().localPosition(), startPlace), speedBack);
    Tween::moveTo(object(), {start.x, waterY, start.z}, seconds).ease(Ease::Linear).then(*this, [this] {
        GoBackComplete();
    });
}

void GameCatapult_Avatar::GoBackComplete() {
    // Right below the start, the distance left is just the height of the start above the water. At
    // a height of 150 the diver climbs; with the platform 200 further aside it is 250, and it
    // swims on. A start 200 or more above the water would never be reached.
    if (distance(object().localPosition(), startPlace) >= CLIMB_DISTANCE) {
        GoBack(true);  // the platform has moved on
        return;
    }
    // Only the animation turns idle here. The state stays Back until the climb is over, so Prepare
    // cannot start a new aim halfway up.
    setTrigger(rndIdle.pick(idleTriggers));
    Tween::moveLocalTo(object(), startPlace, CLIMB_SECONDS).then(*this, [this] { Idle(); });
    if (flipped) Flip();
    prevPlace = object().localPosition();
}

// Facing

void GameCatapult_Avatar::CheckFlip() {
    const Vec2 step = object().localPosition() - prevPlace;
    // A step too small to count leaves prevPlace as it was, so slow drift adds up: at 0.004 a
    // frame, the third frame reaches 0.012 and counts.
    if (std::abs(step.x) >= LEAST_TURNING_STEP) CheckFlip(step);
}

void GameCatapult_Avatar::CheckFlip(Vec2 dv) {
    if ((dv.x < 0) != flipped) Flip();
    prevPlace = object().localPosition();
}

void GameCatapult_Avatar::Flip() {
    ObjBase::flip(object());
    flipped = !flipped;
}
