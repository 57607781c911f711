/*
 * Carries an item from hand to hand and through the air. The launcher and the catcher show items
 * by parenting them to a hand that holds one at a time, and the launcher reports through a
 * callback once the time of its action is over. A Bullet asks the catcher for a spot, works out
 * the velocity that leads there, and then checks each frame whether it has fallen too low or come
 * near the catcher itself.
 */
#include "minigames/GameDoubleCatch_Actors.h"

#include "core/ObjBase.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"

namespace {

// Shares of a catcher's range.
constexpr float NEAREST_SPOT = 0.25f;
constexpr float FARTHEST_SPOT = 0.5f;

void emptyHand(Ref<Object> hand) {
    for (const Ref<Object>& held : ObjBase::GetChilds(hand)) held->destroy();
}

void putInHand(Object& item, Ref<Object> hand) {
    // Without a hand the item has no owner to show it, so it is destroyed rather than left in the
    // scene.
    if (!hand) return item.destroy();
    emptyHand(hand);
    item.setParentKeepingLocal(hand);
    // The reparenting keeps the local values, so the old offset has to be cleared to bring the
    // item to the hand's origin.
    item.setLocalPosition(Vec3(0));
}

}  // namespace

void GameDoubleCatch_Item::describe(Fields& fields) {
    fields.add("throwDir", throwDir);
    fields.add("audioTake", audioTake);
    fields.add("audioThrow", audioThrow);
}

// GameDoubleCatch_Launcher

void GameDoubleCatch_Launcher::describe(Fields& fields) {
    fields.add("animator", animator);
    fields.add("itemPlace", itemPlace);
    fields.add("takeTrigger", takeTrigger);
    fields.add("takeTime", takeTime);
    fields.add("throwLeftTrigger", throwLeftTrigger);
    fields.add("throwLeftTime", throwLeftTime);
    fields.add("throwRightTrigger", throwRightTrigger);
    fields.add("throwRightTime", throwRightTime);
}

void GameDoubleCatch_Launcher::Place(Object& item) {
    putInHand(item, itemPlace);
}

void GameDoubleCatch_Launcher::Take(Object& item, std::function<void()> onTaken) {
    Place(item);
    act(takeTrigger, takeTime, std::move(onTaken));
}

void GameDoubleCatch_Launcher::Throw(int dir, std::function<void()> onThrown) {
    Log::debug("Throw");
    const bool left = dir < 1;
    act(left ? throwLeftTrigger : throwRightTrigger, left ? throwLeftTime : throwRightTime, [this, onThrown] {
        // Emptied before the callback, so that a flying copy placed there does not appear beside
        // the held one.
        emptyHand(itemPlace);
        callIfSet(onThrown);
    });
}

void GameDoubleCatch_Launcher::Throw(Object& item, int dir, std::function<void()> onThrown) {
    Place(item);
    Throw(dir, std::move(onThrown));
}

void GameDoubleCatch_Launcher::act(const std::string& trigger, float seconds, std::function<void()> onDone) {
    if (animator) animator->trigger(trigger);
    // A new action replaces one still running, whose onDone is then not called.
    action.cancel();
    action = after(seconds, [onDone] { callIfSet(onDone); });
}

// GameDoubleCatch_Catcher

void GameDoubleCatch_Catcher::describe(Fields& fields) {
    fields.add("range", range);
    fields.add("catchRadius", catchRadius);
    fields.add("animator", animator);
    fields.add("itemPlace", itemPlace);
    fields.add("catchTrigger", catchTrigger);
    fields.add("audioCatch", audioCatch);
}

Vec3 GameDoubleCatch_Catcher::GetTargetPosition() const {
    // Points from the catcher back to its base, so the spot lies beyond the base. With a range of
    // {400, 0} and the catcher to the right of its base, throws land 100 to 200 to the left of it.
    // At the base itself, the side is random.
    Vec2 away = unit(Vec2(basePos) - object().xy());
    if (away == Vec2(0)) away.x = dice().sign();
    const Vec2 share{dice().between(NEAREST_SPOT, FARTHEST_SPOT),
                     dice().between(NEAREST_SPOT, FARTHEST_SPOT)};
    return {Vec2(basePos) + share * range * away, object().position().z};
}

void GameDoubleCatch_Catcher::Place(Object& item) {
    putInHand(item, itemPlace);
}

void GameDoubleCatch_Catcher::Catch(Ref<Object> item) {
    if (item) Place(*item);
    if (animator) animator->trigger(catchTrigger);
    if (const Asset<AudioClip> clip = rndCatchAudio.pick(audioCatch)) {
        Log::debug("play clip: {}", clip->name);
        ObjBase::PlayAudio(object(), clip);
    }
}

// Bullet

void Bullet::describe(Fields& fields) {
    fields.add("g", g);
    fields.add("groundLevel", groundLevel);
    fields.add("destroyOnComplete", destroyOnComplete);
}

void Bullet::Launch(const GameDoubleCatch_Catcher& catcher, float time, Callback onHit, Callback onMiss) {
    const Vec2 way = Vec2(catcher.GetTargetPosition()) - object().xy();
    // Solves way.y = v.y * time - g * time² / 2 for v.y. For a way of (300, -100), 2 seconds and g
    // = 1000, the velocity is (150, 950): after 2 seconds the height is 1900 - 2000 = -100.
    const Vec3 v{divideOr(way.x, time), divideOr(way.y, time) + g * time / 2, 0};
    Log::debug("throw to {} velocity=({:.1f}, {:.1f}, {:.1f})", catcher.object().name, v.x, v.y, v.z);
    Launch(v, catcher.object(), catcher.catchRadius, std::move(onHit), std::move(onMiss));
}

void Bullet::Launch(Vec3 startVelocity, Ref<Object> aim, float radius, Callback onHit, Callback onMiss) {
    velocity = startVelocity;
    target = aim;
    targetRadius = radius;
    onTarget = std::move(onHit);
    onGround = std::move(onMiss);
    launchTime = realNow();
    startPosition = object().position();
    isFly = true;
}

// Computed afresh from the launch values, so the frame rate does not bend the arc and no error
// adds up. The depth stays as it is.
Vec3 Bullet::GetFlyPosition() const {
    const auto s = static_cast<float>(realNow() - launchTime);
    return {Vec2(startPosition + velocity * s) - Vec2(0, g * s * s / 2), object().position().z};
}

void Bullet::onFrame() {
    if (!isFly) return;
    object().setPosition(GetFlyPosition());
    // The ground is tested first, so a bullet that meets both conditions in one frame counts as
    // lost.
    if (object().xy().y < groundLevel) {
        complete(onGround);
    } else if (target && distance(object().xy(), target->xy()) <= targetRadius) {
        complete(onTarget);
    }
}

// Takes the callback by value, as the call may replace the member or destroy the bullet. isFly is
// cleared before it, so that the callback can launch again if destroyOnComplete is off; alive()
// guards against a second destroy.
void Bullet::complete(Callback result) {
    isFly = false;
    if (result) result(*this);
    if (alive() && destroyOnComplete) object().destroy();
}
