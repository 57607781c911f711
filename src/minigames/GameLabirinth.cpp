/*
 * Moves a character and its catchers between the junctions of a route, and checks by distance
 * whether items are picked up or the character is caught. A walker shows one character per
 * direction and refuses a new walk while busy. When a walk ends it raises `onGoToComplete`, which
 * for a catcher leads straight to the next walk. `Init` and `Go` place the walkers on the route,
 * and `StartGame` sends the catchers off. Taps and direction commands move the player's character.
 */
#include "minigames/GameLabirinth.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "sprites/ProgressBar.h"
#include "sprites/TouchObject.h"

namespace {

/// The later one on a tie.
Ref<Node> nearestNeighbour(const Node& junction, Vec2 to) {
    // The neighbours are handed over in reverse, which is what gives a tie to the later one.
    return leastNode(NodeList(junction.nodes.rbegin(), junction.nodes.rend()),
                     [to](const Node& node) { return distance(Vec2(node.point), to); });
}

}  // namespace

void GameLabirinth_Avatar::describe(Fields& fields) {
    fields.add("radius", radius);
    fields.add("avatarRight", avatarRight);
    fields.add("avatarLeft", avatarLeft);
    fields.add("avatarDown", avatarDown);
    fields.add("avatarUp", avatarUp);
}

void GameLabirinth_Avatar::onCreate() {
    if (!canWalk()) return Log::error("{}: a character or its route is missing", path());
    // A zero direction fails both comparisons in `SelectAvatar`, so the walker starts with
    // `avatarDown`.
    SelectAvatar({0, 0});
    placeOnRoute();
}

bool GameLabirinth_Avatar::canWalk() const {
    return std::ranges::all_of(avatars(), [](const Ref<Avatar>& each) { return each && each->route; });
}

Ref<Node> GameLabirinth_Avatar::junction() const {
    return canWalk() ? Route()->GetNode(object().position()) : nullptr;
}

void GameLabirinth_Avatar::placeOnRoute() {
    if (const Ref<Node> nearest = junction()) PlaceTo(nearest->point);
}

Ref<Avatar> GameLabirinth_Avatar::SelectAvatar(Vec2 dv) {
    // The larger component decides: (3, -2) shows the right character. On a tie the vertical one
    // wins, so (1, 1) shows the one facing up.
    if (std::abs(dv.x) > std::abs(dv.y)) {
        avatar = dv.x > 0 ? avatarRight : avatarLeft;
    } else {
        avatar = dv.y > 0 ? avatarUp : avatarDown;
    }
    for (const Ref<Avatar>& each : avatars()) {
        // Compares characters, not directions, so one character may serve several directions and
        // still be shown.
        if (each) each->object().setActive(each == avatar);
    }
    return avatar;
}

void GameLabirinth_Avatar::GoTo(Vec3 posTo) {
    Log::debug("{} -> ({}, {}, {}) isBusy={}", object().name, posTo.x, posTo.y, posTo.z, busy);
    if (busy || !canWalk()) return;
    // Set before the walk begins, because the character may complete it within the call.
    busy = true;
    lastGoToDir = unit(posTo - object().position());
    SelectAvatar(lastGoToDir)->GoTo(posTo, [this](Avatar& character) { GoToComplete(character); });
}

void GameLabirinth_Avatar::GoToComplete(Avatar& character) {
    Log::debug("======>>> {} go to complete lastDir=({}, {})", character.object().name, lastGoToDir.x,
               lastGoToDir.y);
    // The walker has to be free and standing at its new place before the event is raised: a
    // listener may call `GoTo` at once, and `junction` reads the position.
    busy = false;
    character.SetIdle();
    PlaceTo(character.object().position());
    onGoToComplete.raise(*this);
}

void GameLabirinth_Avatar::GoToDir(Vec2 dir) {
    if (const Ref<Node> target = canWalk() ? shown()->GetTarget(dir) : nullptr) GoTo(target->point);
}

void GameLabirinth_Avatar::Stop() {
    for (const Ref<Avatar>& each : avatars()) {
        if (each) each->Stop();
    }
    // The walker is freed here without raising `onGoToComplete`, so stopping doesn't itself ask
    // for another walk.
    busy = false;
}

void GameLabirinth_Avatar::SetFail() {
    // If no character has been chosen yet, the downward one is selected first.
    if (avatar || SelectAvatar({0, 0})) avatar->SetFail();
}

void GameLabirinth_Avatar::SetIdle() {
    if (avatar || SelectAvatar({0, 0})) avatar->SetIdle();
}

void GameLabirinth::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progress", progress);
    fields.add("touchArea", touchArea);
    fields.add("avatar", avatar);
    fields.add("catchers", catchers);
    fields.add("itemsContainer", itemsContainer);
    fields.add("itemRadius", itemRadius);
    fields.add("itemGetSound", itemGetSound);
    fields.operation("OnLeft", [this] { OnLeft(); });
    fields.operation("OnRight", [this] { OnRight(); });
    fields.operation("OnUp", [this] { OnUp(); });
    fields.operation("OnDown", [this] { OnDown(); });
}

// Setting up

void GameLabirinth::Init() {
    // Later loops use each catcher without a null check and rely on this.
    std::erase(catchers, nullptr);
    if (require(avatar, "avatar")) avatar->placeOnRoute();
    if (require(touchArea, "touchArea")) touchArea->onTapActionExtern = [this] { OnAreaTap(); };
    CreateItems();
    // Needs the maximum that `CreateItems` has just counted.
    if (require(progress, "progress")) progress->Init(itemsCountMax, 0);
    Game::Init();
}

void GameLabirinth::CreateItems() {
    items = GetChilds(itemsContainer);
    itemsCountMax = static_cast<int>(items.size());
    if (require(itemsContainer, "itemsContainer")) require(items, "items");
}

void GameLabirinth::Go() {
    for (const Ref<GameLabirinth_Avatar>& catcher : catchers) {
        catcher->placeOnRoute();
        // Subscribed before `StartGame` sends the catchers; otherwise they would stop after their
        // first walk.
        catcher->onGoToComplete.subscribe(*this,
                                          [this](GameLabirinth_Avatar& walker) { RestartCatcher(walker); });
    }
    Game::Go();
}

void GameLabirinth::StartGame() {
    for (const Ref<GameLabirinth_Avatar>& catcher : catchers) RestartCatcher(*catcher);
    Game::StartGame();
}

// Walking

void GameLabirinth::OnAreaTap() {
    if (!avatar) return;
    const Vec2 from = avatar->object().xy();
    const Vec2 touch = TouchObject::getTouchPoint();
    Log::debug("({}, {}) -> ({}, {})", from.x, from.y, touch.x, touch.y);
    const Ref<Node> here = avatar->junction();
    // The goal is chosen among the neighbours of the current junction, so even a distant touch
    // moves the character by one junction only.
    const Ref<Node> goal = here ? nearestNeighbour(*here, touch) : nullptr;
    goal ? GoTo(goal->point) : avatar->SetFail();
}

void GameLabirinth::GoTo(Vec3 pos) {
    if (!avatar->IsBusy()) avatar->GoTo(pos);
}

void GameLabirinth::MoveAvatarTo(Vec2 dir) {
    if (avatar && !avatar->IsBusy()) avatar->GoToDir(dir);
}

void GameLabirinth::PlaceAvatarTo(Vec3 pos) {
    if (avatar) avatar->PlaceTo(pos);
}

void GameLabirinth::RestartCatcher(GameLabirinth_Avatar& catcher) {
    // A catcher that can't walk ends its walk within `GoTo`, and would be sent off again without end.
    if (sendingCatcher) return;
    Log::debug("{} restart", catcher.object().name);
    const Ref<Node> here = catcher.junction();
    const bool hasWays = here && !here->nodes.empty();
    Log::debug("{}", hasWays ? std::ssize(here->nodes) : -1);
    if (!hasWays) return;

    NodeList ways = here->nodes;
    // Drops the ways that lead back, comparing only the signs of x and y. After a walk along (1,
    // 0), a neighbour at (-100, 0) is dropped, while (100, 0) and (0, 100) stay. Any way into the
    // same quadrant as the reverse direction counts as back, whatever its slope.
    std::erase_if(ways, [&, back = -catcher.LastGoToDir()](const Ref<Node>& node) {
        const Vec3 way = node->point - here->point;
        return Sign(way.x) == Sign(back.x) && Sign(way.y) == Sign(back.y);
    });
    // At a dead end the only way is back, so it is allowed again.
    if (ways.empty()) ways = here->nodes;

    const int index = dice().below(0, static_cast<int>(ways.size()));
    Log::debug("{} index={}", ways.size(), index);
    // Raised just around the call, so that a walk ending within it returns at the guard above,
    // while one that ends later restarts the catcher normally.
    sendingCatcher = true;
    catcher.GoTo(ways[index]->point);
    sendingCatcher = false;
}

void GameLabirinth::stopCatchers() {
    for (const Ref<GameLabirinth_Avatar>& catcher : catchers) catcher->Stop();
}

void GameLabirinth::onPauseStart() {
    Game::onPauseStart();
    holdWalkers(true);
}

void GameLabirinth::onPauseEnd() {
    Game::onPauseEnd();
    holdWalkers(false);
}

// Otherwise a catcher could come up behind the pause panel, and the character pass items without taking them.
void GameLabirinth::holdWalkers(bool held) {
    const auto hold = [held](Object& walker) { held ? Tween::pause(walker) : Tween::resume(walker); };
    if (avatar) hold(avatar->object());
    for (const Ref<GameLabirinth_Avatar>& catcher : catchers) hold(catcher->object());
}

// Meeting

void GameLabirinth::Update_This() {
    if (!started || finished || !avatar) return;
    // Items come before catchers: taking the last item wins and returns, even if a catcher touches
    // the character in the same frame.
    if (const int picked = pickUpItems(); picked > 0) {
        itemsCount += picked;
        if (progress) progress->SetCount(static_cast<float>(itemsCount));
        playAudio(itemGetSound);
        if (itemsCount >= itemsCountMax) {
            GameWin();
            return stopCatchers();
        }
    }
    if (isCaught()) {
        GameFail();
        stopCatchers();
    }
}

int GameLabirinth::pickUpItems() {
    // Erasing an item as it is taken makes it count once, though its object may stay visible
    // during the hide animation.
    return static_cast<int>(std::erase_if(items, [this](const Ref<Object>& item) {
        if (!item || distance(item->xy(), avatar->object().xy()) >= itemRadius) return false;
        const Ref<Animator> animator = item->get<Animator>();
        animator ? animator->trigger("hide") : item->setActive(false);
        return true;
    }));
}

bool GameLabirinth::isCaught() const {
    return std::ranges::any_of(catchers, [this](const Ref<GameLabirinth_Avatar>& catcher) {
        // With radii 30 and 40 a distance of 69 is a catch, and exactly 70 is not.
        return distance(catcher->object().xy(), avatar->object().xy()) < catcher->radius + avatar->radius;
    });
}
