/*
 * Walks a character along a route, one tween per leg, and keeps its animation, sound, scale and
 * held item in step. GoTo asks the route for a path, GoToNodes runs one leg and continues from the
 * tween's end, and OnGoComplete closes the walk. Item actions and failures run on timed waits
 * instead. Walks and actions share isBusy: neither starts while it is set, and idling waits for it
 * to clear. Idle, sound and scale are looked at anew in onFrame, so a change of state needs no
 * extra call to restart them.
 */
#include "navigation/Avatar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

namespace {

// In world units, z included. A node closer than this counts as reached, so a walk skips it
// instead of making a tiny leg.
constexpr float HERE_DISTANCE = 10;
/// The share of an action after which the hand changes.
constexpr float HAND_MOMENT = 0.5f;

/// With the shorter of x and y set to 0.
Vec3 alongMainAxis(Vec3 v) {
    // A tie goes to y: (3, -3, 0) gives (0, -3, 0).
    return std::abs(v.x) > std::abs(v.y) ? Vec3(v.x, 0, v.z) : Vec3(0, v.y, v.z);
}

glm::ivec2 signsOf(Vec2 v) {
    return sign(v);
}

std::string toText(Vec3 v) {
    return fmt::format("({:.4f}, {:.4f}, {:.4f})", v.x, v.y, v.z);
}

}  // namespace

void Trigger::describe(Fields& fields) {
    fields.add("trigger", trigger);
    fields.add("duration", duration);
    fields.add("audio", audio);
}

void Avatar::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("walker", walker);
    fields.add("animator", animator);
    fields.add("itemPlace", itemPlace);
    fields.add("route", route);
    fields.add("speed", speed);
    fields.add("scaleSpeed", scaleSpeed);
    fields.add("idleSound", idleSound);
    fields.add("idleTriggers", idleTriggers);
    fields.add("actionTriggers", actionTriggers);
    fields.add("failTriggers", failTriggers);
    fields.add("goTrigger", goTrigger);
    fields.add("goSounds", goSounds);
    fields.add("goSoundOffOnStop", goSoundOffOnStop);
    fields.add("lookAtRight", lookAtRight);
    fields.add("yFrom", yFrom);
    fields.add("yTo", yTo);
    fields.add("scaleFrom", scaleFrom);
    fields.add("scaleTo", scaleTo);
}

void Avatar::onCreate() {
    // IsHere, Scale and the start of a leg read the position of the character's own object, so a
    // separate walker has to carry that object along.
    if (!walker) walker = object();
    if (!animator) animator = object().get<Animator>();
}

void Avatar::onFrame() {
    // When SetIdle declines, the time stays in the past and the next frame asks again.
    if (now() > nextIdleTime) SetIdle();
    UpdateGoSound();
    UpdateScale();
}

void Avatar::GoTo(Vec3 target, Callback onComplete) {
    // Stored before the checks, because OnGoComplete is also the way out for a walk that can't
    // start, and it calls what is stored here.
    onGoComplete = std::move(onComplete);
    if (isBusy || IsHere(target) || !require(route, "route") || !require(speed > 0, "speed"))
        return OnGoComplete();
    isBusy = true;
    GoToNodes(route->GetPath(object().position(), target));
}

void Avatar::GoToNodes(NodeList path) {
    const auto next =
        std::ranges::find_if(path, [this](const Ref<Node>& node) { return !IsHere(node->point); });
    if (next == path.end()) return OnGoComplete();
    const Vec3 from = object().position();
    const Vec3 to = (*next)->point;

    from.x < to.x ? LookRight() : LookLeft();
    // On the first leg isGoing is still false, so the walking animation is triggered once and not
    // again at each node.
    if (animator && !isGoing) animator->trigger(goTrigger);
    isGoing = true;
    nextIdleTime = -1;  // or it would tread on the spot at the end, until the idle that it cut short is over

    // The scale is read once for the whole leg: at speed 100 and scale 0.5, 200 units take 200 /
    // 50 = 4 seconds.
    const float seconds = divideOr(distance(from, to), speed * (scaleSpeed ? Scale() : 1));
    Tween::moveTo(*walker, to, seconds)
        .ease(Ease::Linear)
        .then(*this, [this, rest = NodeList(next + 1, path.end())] { GoToNodes(rest); });
}

void Avatar::OnGoComplete() {
    // Cleared before the callback runs, so that it can start the next walk or action.
    isBusy = isGoing = false;
    if (const Ref<AudioSource> source = object().get<AudioSource>(); source && goSoundOffOnStop)
        source->stop();
    // The member is emptied before the call, so a GoTo made inside the callback keeps the one it
    // stores.
    onGoComplete ? call(std::exchange(onGoComplete, nullptr)) : SetIdle();
}

Ref<Node> Avatar::GetTarget(Vec2 dir) {
    const Ref<Node> here = require(route, "route") ? route->GetNode(object().position()) : nullptr;
    if (!here) return nullptr;

    Ref<Node> nodeTo;
    float longest = -1;
    for (const Ref<Node>& link : here->nodes) {
        const Vec3 dv = alongMainAxis(link->point - here->point);
        // With dir (0.8, 0.6), a link to the right gives (0.8, 0) and one above gives (0, 0.6), so
        // the right one wins by length. A link to the left fails the sign test, since 1 differs
        // from -1.
        const Vec3 proj = alongMainAxis(project({dir, 0}, dv));
        const glm::ivec2 wanted = signsOf(proj);
        const glm::ivec2 offered = signsOf(dv);
        Log::debug("{} dv={} proj={} dir={}", link->name, toText(dv), toText(proj), toText({dir, 0}));
        Log::debug("{} vs {}, {} vs {}", wanted.x, offered.x, wanted.y, offered.y);
        if (wanted != offered || length(proj) <= longest) continue;
        nodeTo = link;
        longest = length(proj);
    }
    Log::debug("nodeTo={}", nodeTo ? nodeTo->name : "");
    return nodeTo;
}

void Avatar::ActionItem(const ItemAction& item, Callback onItemTaken, Callback onTakeComplete) {
    ActionItem(item.actionTrigger, item.actionType, item.item, std::move(onItemTaken),
               std::move(onTakeComplete));
}

void Avatar::ActionItem(const std::string& trigger, ActionType type, Ref<Object> itemTemplate,
                        Callback onItemTaken, Callback onComplete) {
    if (isBusy) {
        Log::debug("{} is busy", object().name);
        return call(onComplete);
    }
    actionType = type;
    const auto action = std::ranges::find(actionTriggers, trigger, &Trigger::trigger);
    if (action == actionTriggers.end()) {
        call(onComplete);
        return Log::error("no triggers found for: {}", trigger);
    }

    // Giving shows the item from the start and empties the hand halfway; taking does the reverse.
    // Giving without a template leaves the hand as it is until then.
    actionType == ActionType::Give ? holdCloneOf(itemTemplate) : PlaceItem(nullptr);
    isBusy = true;
    play(*action);
    // A 2 second action changes the hand after 1 second and completes after 2.
    ieTakeItem =
        after(action->duration * HAND_MOMENT, [this, itemTemplate, onItemTaken = std::move(onItemTaken)] {
            actionType == ActionType::Take ? holdCloneOf(itemTemplate) : PlaceItem(nullptr);
            call(onItemTaken);
        });
    ieTakeComplete = after(action->duration, [this, onComplete = std::move(onComplete)] {
        isBusy = false;
        call(onComplete);
    });
}

void Avatar::holdCloneOf(Ref<Object> itemTemplate) {
    if (itemTemplate && itemPlace) PlaceItem(itemTemplate->clone());
}

void Avatar::PlaceItem(Ref<Object> item) {
    if (!itemPlace) return;
    for (const Ref<Object>& held : itemPlace->children()) {
        // An item that is already in the hand survives being placed again.
        if (held != item) Delete(held);
    }
    if (!item) return;
    item->setParentKeepingLocal(itemPlace);
    // Position and scale are reset, but the item keeps its local rotation.
    item->setLocalPosition(Vec3(0));
    item->setLocalScale(Vec3(1));
    item->setActive(true);
}

void Avatar::SetIdle() {
    if (!animator || isBusy || ieTakeItem.pending() || ieTakeComplete.pending() || idleTriggers.empty())
        return;
    const Trigger idle = rndIdle.pick(idleTriggers);
    play(idle);
    nextIdleTime = now() + idle.duration;
}

// Unlike GoTo and ActionItem this doesn't look at isBusy, so a failure can also show during a walk
// or an action.
void Avatar::SetFail() {
    if (!animator || failTriggers.empty()) return;
    const Trigger fail = rndFail.pick(failTriggers);
    play(fail);
    isBusy = true;
    // Otherwise an earlier failure would free the character too soon: with 2 second failures at 0
    // and 1, it has to stay busy until 3, not 2.
    ieBusyEnd.cancel();
    ieBusyEnd = after(fail.duration, [this] {
        isBusy = false;
        Log::debug("IEBusyEnd");
    });
}

void Avatar::Stop() {
    if (walker) Tween::stop(*walker);
    cancelWaits();
    onGoComplete = nullptr;
    isBusy = isGoing = false;
    // Comes last, because SetIdle declines while isBusy is set or an item wait is pending.
    SetIdle();
}

void Avatar::LookRight() {
    // The character faces right when exactly one of lookAtRight and flipped() is true, so equal
    // values call for a flip.
    if (lookAtRight == flipped()) flip();
}

void Avatar::LookLeft() {
    if (lookAtRight != flipped()) flip();
}

bool Avatar::IsHere(Vec3 target) const {
    return distance(object().position(), target) < HERE_DISTANCE;
}

float Avatar::Scale() const {
    // With heights -100 to 100 and scales 1 to 0.6, y = 50 gives a share of 0.75 and a scale of
    // 0.7. Beyond the heights the nearer end's scale holds.
    const float share = divideOr(object().position().y - yFrom, yTo - yFrom);
    return std::lerp(scaleFrom, scaleTo, std::clamp(share, 0.0f, 1.0f));
}

void Avatar::UpdateScale() {
    const Vec3 old = object().localScale();
    // The signs are carried over, so a mirrored object stays mirrored.
    object().setLocalScale(Scale() * Vec3(signOf(old.x), signOf(old.y), signOf(old.z)));
}

void Avatar::UpdateGoSound() {
    // A new sound waits for the current one to end, so steps left running at a stop hold off the
    // idle sound.
    if (isSounding(object())) return;
    playAudio(isGoing ? rndGoSound.pick(goSounds) : idleSound);
}

void Avatar::play(const Trigger& animation) {
    if (animator) animator->trigger(animation.trigger);
    playAudio(animation.audio);
}

void Avatar::call(const Callback& callback) {
    if (callback) callback(*this);
}
