/*
 * Launches copies of hidden templates across the screen and counts how their flights end.
 * Collisions and finished tweens only move an item from `itemsFlying` to the caught or lost list;
 * the frame update then deletes and counts it, and decides between win and fail. The share of
 * catches shortens both the delays and the flights. The jumper is separate: it hops its object by
 * a fixed step, one hop at a time.
 */
#include "minigames/GameItemsCatch.h"

#include <algorithm>

#include "behaviours/Bodies.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "scenes/Menu.h"
#include "sprites/ProgressBar.h"

namespace {

/// Brings the top pace a little before the last catch.
constexpr float PACE_LEAD = 1.2f;

/// Answers how many there were.
int deleteAll(std::vector<Ref<Object>>& items) {
    for (const Ref<Object>& item : items) ObjBase::Delete(item);
    // The exchange leaves the list empty, so no item is counted or deleted twice.
    return static_cast<int>(std::exchange(items, {}).size());
}

}  // namespace

// GameItemsCatch_Jumper

void GameItemsCatch_Jumper::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onActionAudios", onActionAudios);
    fields.add("dv", dv);
    fields.add("range", range);
    fields.add("time", time);
    fields.add("buttonLeft", buttonLeft);
    fields.add("buttonRight", buttonRight);
    fields.operation("onLeft", [this] { onLeft(); });
    fields.operation("onRight", [this] { onRight(); });
}

void GameItemsCatch_Jumper::onStart() {
    anime = object().get<Animation>();
    // Climbs to the topmost object, so the buttons may sit anywhere in the same tree.
    Ref<Object> root = object();
    while (root->parent()) root = root->parent();
    Menu::attachTapAction(root, buttonLeft, [this] { onLeft(); });
    Menu::attachTapAction(root, buttonRight, [this] { onRight(); });
}

void GameItemsCatch_Jumper::onFrame() {
    if (input().keyPressed(Key::Left)) onLeft();
    if (input().keyPressed(Key::Right)) onRight();
}

bool GameItemsCatch_Jumper::inRange(Vec3 pos) const {
    // For a free axis the rectangle's own edge stands in for the coordinate, which takes that axis
    // out of the test.
    return range.contains({range.width == 0 ? range.x : pos.x, range.height == 0 ? range.y : pos.y});
}

void GameItemsCatch_Jumper::goTo(Vec3 pos) {
    if (isMoving || !inRange(pos)) return;
    isMoving = true;
    Tween::moveTo(object(), pos, time).ease(Ease::Linear).then(*this, [this] { goToComplete(); });
    if (anime) PlayAnimation(anime, anime->clip(), time);
    playAudio(rndAudio.pick(onActionAudios));
}

// GameItemsCatch

void GameItemsCatch::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("catcherName", catcherName);
    fields.add("itemsContainerName", itemsContainerName);
    fields.add("flyAxis", flyAxis);
    fields.add("flyDist", flyDist);
    fields.add("flyTimeMin", flyTimeMin);
    fields.add("flyTimeMax", flyTimeMax);
    fields.add("delayMin", delayMin);
    fields.add("delayMax", delayMax);
    fields.add("onCatchAudios", onCatchAudios);
    fields.add("onLostAudios", onLostAudios);
    fields.add("onCatchMessage", onCatchMessage);
    fields.add("onLostMessage", onLostMessage);
    fields.add("progressBarName", progressBarName);
    fields.add("progressFailName", progressFailName);
    fields.add("countMax", countMax);
    fields.add("failCountMax", failCountMax);
}

void GameItemsCatch::Init() {
    // The allowance has to grow before the fail bar and the rating are given the limit below.
    failCountMax += MistakeRating::extraAfterFails();
    if (const Ref<Object> catcher = requireObject(catcherName)) {
        catcher->getOrAdd<ObjectCollider>().onCollision = [this](Object& other) { onCollide(other); };
    }
    itemProtos = GetChilds(object(), itemsContainerName);
    require(itemProtos, itemsContainerName);
    for (const Ref<Object>& proto : itemProtos) proto->setActive(false);

    progressBar = requireComponent<ProgressBar>(progressBarName);
    if (progressBar) progressBar->Init(countMax, 0);
    progressFail = requireComponent<ProgressBar>(progressFailName);
    if (progressFail) progressFail->Init(failCountMax, failCountMax);
    rating.start(failCountMax);
}

void GameItemsCatch::StartGame() {
    Game::StartGame();
    // Until this line runs the launch time is negative, which `Update_This` reads as not started.
    nextLaunchTime = now() + getDelay();
}

void GameItemsCatch::Update_This() {
    // Catches come before misses, so if the last catch and the last miss fall in one frame, the
    // level is won.
    countCatches();
    if (alive()) countMisses();
    if (!alive() || isOver() || nextLaunchTime < 0 || now() < nextLaunchTime) return;
    launchItem();
    nextLaunchTime = now() + getDelay();
}

float GameItemsCatch::getRated(float tFrom, float tTo, float rate) {
    const float quarter = (tTo - tFrom) / 4;
    // The window is a quarter of the range wide and slides down as the rate rises. For 1 to 3
    // seconds it is 2.5 to 3 at rate 0, 1.75 to 2.25 at 0.5, and 1 to 1.5 at 1.
    const float least = std::lerp(tTo - quarter, tFrom, rate);
    return dice().between(least, least + quarter);
}

float GameItemsCatch::pace() const {
    // With `countMax` 20 the pace is 0.96 after 16 catches and reaches its cap of 1 at the 17th.
    return std::min(1.0f, divideOr(count * PACE_LEAD, countMax));
}

float GameItemsCatch::getDelay() const {
    const float delay = getRated(delayMin, delayMax, pace());
    Log::debug("delay={}", delay);
    return delay;
}

float GameItemsCatch::getFlyTime() const {
    const float flyTime = getRated(flyTimeMin, flyTimeMax, pace());
    Log::debug("flyTime={}", flyTime);
    return flyTime;
}

void GameItemsCatch::launchItem() {
    const Ref<Object> proto = rndItem.pick(itemProtos);
    if (!proto) return;
    Object& item = proto->clone(proto->position(), proto->rotation(), object());
    // The copy comes from a template that `Init` switched off.
    item.setActive(true);
    itemsFlying.emplace_back(item);

    // With `flyAxis` (-1, 0) and no `flyDist`, a start at (-600, 100) moves by 1200 and ends at
    // (600, 100).
    const Vec3 end = item.position() + Vec3(flyDist + 2.0f * item.xy() * flyAxis, 0);
    Tween::moveTo(item, end, getFlyTime()).ease(Ease::Linear).then(*this, [this, &item] {
        onFlyComplete(item);
    });
}

void GameItemsCatch::onCollide(Object& other) {
    Log::debug("{}", other.name);
    if (!isOver()) endFlight(other, itemsCatched);
}

/// A flight ends once, however often its item touches the catcher before it is counted.
void GameItemsCatch::endFlight(Object& item, std::vector<Ref<Object>>& toCount) {
    // This also turns away objects that were never launched, since the catcher reports whatever it
    // touches.
    if (std::erase(itemsFlying, Ref(item)) == 0) return;
    // The tween's callback holds a plain reference to the item, so it must not fire after a caught
    // item is deleted.
    Tween::stop(item);
    toCount.emplace_back(item);
}

void GameItemsCatch::countCatches() {
    // The list is emptied even when the game is over, so late items still disappear. Several
    // catches in one frame all count but play one sound.
    const int caught = deleteAll(itemsCatched);
    if (caught == 0 || isOver()) return;
    count += caught;
    if (progressBar) progressBar->SetCount(count);
    if (count < countMax) {
        playAudio(rndCatchAudio.pick(onCatchAudios));
        SendMessage(onCatchMessage);
    } else {
        // Set before the win is announced, so `isOver` already holds for anything that the call
        // sets off.
        finished = true;
        GameWin(currStars(), "missed", rating.mistakes());
    }
}

void GameItemsCatch::countMisses() {
    const int lost = deleteAll(itemsLost);
    if (lost == 0 || isOver()) return;
    for (int i = 0; i < lost; ++i) rating.addMistake();
    // This bar runs down from the full allowance as misses are added.
    if (progressFail) progressFail->SetCount(rating.left());
    if (rating.left() > 0) {
        playAudio(rndLostAudio.pick(onLostAudios));
        SendMessage(onLostMessage);
    } else {
        finished = true;
        GameFail();
    }
}
