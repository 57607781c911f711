/*
 * Sends characters to things in a scene and counts what they take. A tap on an item records an
 * errand for the selected character in `targets` and starts the walk; on arrival the item is
 * checked, the action played, the item marked done when it is taken, and the win tested when the
 * action completes. The callbacks carry only the character, so each looks its item up in `targets`
 * again. Done items unlock others through their action ids, and a help pointer shows a valid item
 * after a wait.
 */
#include "minigames/GameISpy.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "behaviours/Drags.h"
#include "navigation/Avatar.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "sprites/FollowTo.h"
#include "sprites/ProgressBar.h"

namespace {

/// A character acts only on an item that is nearer than this.
constexpr float REACH = 50;

/// -1 when it is not there.
template <class Items, class Test>
int indexWhere(const Items& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// Empty for an index outside the list.
template <class T>
Ref<T> entryAt(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

void show(Ref<Object> object, bool shown) {
    if (object) object->setActive(shown);
}

/// Where the middle of the screen may be, so that nothing outside `whole` is seen. Along a side that is
/// shorter than the screen's, that is the middle.
Rect viewCentersIn(const Rect& whole) {
    // With a range 3000 wide around 0 and a view 1200 wide, the room is 1800 and the middle may go
    // from -900 to 900. At -900 the view spans -1500 to -300, just touching the range's edge.
    const Vec2 room = max(whole.size() - screen().size() * TouchObject::getRate(), Vec2(0));
    const Vec2 corner = whole.center() - room / 2.0f;
    return {corner.x, corner.y, room.x, room.y};
}

bool isAnyItemTouched() {
    return std::ranges::any_of(TouchObject::getTouchedObjects(), [](const Ref<Object>& touched) {
        return touched && touched->get<GameISpy_Item>();
    });
}

}  // namespace

// GameISpy_AvatarIndicator

void GameISpy_AvatarIndicator::describe(Fields& fields) {
    fields.add("avatarIndex", avatarIndex);
    fields.add("indicator", indicator);
    fields.operation<bool>("Select", [this](bool select) { Select(select); });
    fields.operation("Unselect", [this] { Unselect(); });
}

void GameISpy_AvatarIndicator::Select(bool select) {
    show(indicator, select);
}

// GameISpy

void GameISpy::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progress", progress);
    fields.add("cameraFolower", cameraFolower);
    fields.add("avatars", avatars);
    fields.add("avatarsIndicators", avatarsIndicators);
    fields.add("items", items);
    fields.add("itemTag", itemTag);
    fields.add("gameRange", gameRange);
    fields.add("touchArea", touchArea);
    fields.add("helpPointerTemplate", helpPointerTemplate);
    fields.add("pointFirstItem", pointFirstItem);
    fields.add("helpDelay", helpDelay);
    fields.operation<int>("OnAvatarTap", [this](int index) { OnAvatarTap(index); });
}

// Items come first, because they build up the `maxCount` that the progress bar is given. Character
// 0 is selected from the start.
void GameISpy::Init() {
    Game::Init();
    initItems();
    if (require(progress, "progress")) progress->Init(maxCount, 0);
    OnAvatarTap(0);
    // With a touch area, its taps move the character; without one, `Update_This` polls for touches
    // instead.
    if (touchArea) touchArea->onTapActionExtern = [this] { OnGlobalTouch(); };
    for (const Ref<Avatar>& avatar : avatars) {
        if (!avatar || !avatar->route) continue;
        if (const Ref<Node> node = avatar->route->GetNode(avatar->object().position()))
            avatar->object().setLocalPosition(node->point);
    }
    if (require(helpPointerTemplate, "helpPointerTemplate"))
        helpPointer = helpPointerTemplate->clone(object());
    show(helpPointer, false);
}

void GameISpy::initItems() {
    for (int i = 0; i < std::ssize(items); ++i) {
        // An empty entry is skipped but keeps its number, so the index an item reports is its
        // place in `items`.
        if (!items[i]) continue;
        items[i]->Init(i, [this](int index) { OnItemTap(index); });
        if (isCounted(*items[i])) ++maxCount;
    }
}

void GameISpy::BeginScene() {
    Game::BeginScene();
    const Rect centers = viewCentersIn(gameRange);
    // Only the horizontal limits are replaced; the follower's vertical ones stay as they were set.
    if (cameraFolower) {
        cameraFolower->range.x = centers.x;
        cameraFolower->range.width = centers.width;
        cameraFolower->Follow(true);
    }
    if (const Ref<ObjectDrag> drag = touchArea ? touchArea->object().get<ObjectDrag>() : nullptr)
        drag->dragRect = centers;
}

void GameISpy::StartGame() {
    Game::StartGame();
    ResetHelpTime();
    if (pointFirstItem) CheckHelpPointer();
}

void GameISpy::Update_This() {
    // An item that was switched on during play hears of its tap only after this step, and would find the
    // character on its way already.
    if (!touchArea && started && TouchObject::isGlobalTouch() && !isAnyItemTouched()) OnGlobalTouch();
    UpdateHelpPointer();
}

void GameISpy::onPauseStart() {
    Game::onPauseStart();
    for (const Ref<Avatar>& avatar : avatars) {
        if (!avatar) continue;
        avatar->Stop();
        // An item that is taken can't be tapped again, so nothing else would ever complete its action.
        if (const Errand errand = errandOf(avatar); errand.stage == Errand::Stage::Taken) {
            cutOff.push_back(errand.item);
            RemoveTarget(*avatar);
        }
    }
}

// The list is emptied before the loop, so each cut-off action completes once, even if completing
// one leads to another pause.
void GameISpy::onPauseEnd() {
    Game::onPauseEnd();
    for (const Ref<GameISpy_Item>& item : std::exchange(cutOff, {})) completeAction(item);
}

// Indicators are matched by their `avatarIndex`, not by their place in the list, so a character
// may have several or none.
void GameISpy::OnAvatarTap(int index) {
    currAvatarIndex = index;
    for (const Ref<GameISpy_AvatarIndicator>& each : avatarsIndicators) {
        if (each) each->Select(each->avatarIndex == index);
    }
    if (const Ref<Avatar> avatar = GetActiveAvatar(); avatar && cameraFolower)
        cameraFolower->target = avatar->object();
}

Ref<Avatar> GameISpy::selectedAvatar() const {
    return entryAt(avatars, currAvatarIndex);
}

// Empty while the selected character is busy, so taps can't call it away from an action.
Ref<Avatar> GameISpy::GetActiveAvatar() const {
    const Ref<Avatar> avatar = selectedAvatar();
    return avatar && !avatar->IsBusy() ? avatar : nullptr;
}

// Considers free characters only, and gives none if all are busy. At equal distances the earlier
// one in the list stays.
Ref<Avatar> GameISpy::GetNearestAvatar(Vec3 position) const {
    const auto distanceOf = [position](const Avatar& each) {
        return distance(each.object().position(), position);
    };
    Ref<Avatar> nearest;
    for (const Ref<Avatar>& avatar : avatars) {
        if (avatar && !avatar->IsBusy() && (!nearest || distanceOf(*avatar) < distanceOf(*nearest)))
            nearest = avatar;
    }
    return nearest;
}

// This index is the key into `targets`. An empty reference gives -1, under which no errand is
// found.
int GameISpy::GetAvatarIndex(Ref<Avatar> avatar) const {
    return indexWhere(avatars, [avatar](const Ref<Avatar>& each) { return each && each == avatar; });
}

void GameISpy::OnItemTap(int index) {
    const Ref<GameISpy_Item> item = entryAt(items, index);
    if (!item) return;
    if (const Ref<Avatar> avatar = GetActiveAvatar()) {
        // The errand is stored before the walk starts, since the arrival callback reads it. It
        // replaces an earlier one of the same character.
        AddTarget(*avatar, item);
        avatar->GoTo(item->object().position(), [this](Avatar& arrived) { OnItemReached(arrived); });
    }
    // Raised even if no character was free to go.
    onActionEvent.raise(item->actionId, ActionEventType::Tapped);
}

void GameISpy::OnGlobalTouch() {
    // While the selected character is on its way to an item that is still valid, a touch elsewhere
    // does not divert it.
    if (IsValidHelpItem(GetTarget(selectedAvatar()))) return;
    if (TouchObject::getTouchPointScreen() == TouchObject::NULL_VECTOR2) return;
    if (const Ref<Avatar> avatar = GetActiveAvatar()) avatar->GoTo({TouchObject::getTouchPoint(), 0});
}

// Does nothing if the walk ended 50 or more from the item, measured in x and y alone. Within
// reach, an item that is done, locked or not meant for this character makes it show a failure
// instead.
void GameISpy::OnItemReached(Avatar& avatar) {
    const Ref<GameISpy_Item> item = GetTarget(avatar);
    if (!item || avatar.IsBusy() || distance(item->object().xy(), avatar.object().xy()) >= REACH) return;

    // It may be done by now, if another character got here first.
    const int number = GetAvatarIndex(avatar);
    if (!IsValidHelpItem(item) || !item->allows(number)) return avatar.SetFail();

    // Stores the item that was settled on, which on an object with several may differ from the
    // tapped one. This has to precede the action, whose callbacks ask for the target.
    targets[number] = {item, Errand::Stage::Acting};
    item->lookAtRight ? avatar.LookRight() : avatar.LookLeft();
    avatar.ActionItem(
        *item, [this](Avatar& actor) { OnItemTaken(actor); },
        [this](Avatar& actor) { OnTakeComplete(actor); });
}

void GameISpy::OnItemTaken(Avatar& avatar) {
    const Ref<GameISpy_Item> item = GetTarget(avatar);
    // Two characters can act on the same item at once; the second to take it stops here, so it is
    // counted once.
    if (!item || IsItemDone(item)) return;
    // From this stage on, a pause must complete the action itself, which `onPauseStart` recognises
    // by it.
    targets[GetAvatarIndex(avatar)].stage = Errand::Stage::Taken;
    item->OnTake();
    // Done before the event is raised, so that a listener already finds the item done and those
    // depending on it unlocked.
    ItemDone(*item);
    if (isCounted(*item)) ++itemsCount;
    if (progress) progress->SetCount(static_cast<float>(itemsCount));
    onActionEvent.raise(item->actionId, ActionEventType::Taken);
}

void GameISpy::OnTakeComplete(Avatar& avatar) {
    avatar.SetIdle();  // now, or the next frame's would cut off what a win makes the character do
    // The target is read before it is removed, as the event needs its action id.
    completeAction(GetTarget(avatar));
    RemoveTarget(avatar);
}

// The win is tested here rather than at the taking, so the last action plays to its end. With
// three counted items, the third taking makes `itemsCount` 3, and its completion wins.
void GameISpy::completeAction(Ref<GameISpy_Item> item) {
    if (item) onActionEvent.raise(item->actionId, ActionEventType::Complete);
    if (itemsCount >= maxCount) GameWin();
    ResetHelpTime();
}

void GameISpy::ItemDone(GameISpy_Item& item) {
    if (!IsItemDone(item)) itemsDone.emplace_back(item);
}

bool GameISpy::IsItemDone(Ref<GameISpy_Item> item) const {
    return item && std::ranges::count(itemsDone, item) > 0;
}

// An item that requires nothing is unlocked at once. Where several items share an action id, one
// of them being done is enough.
bool GameISpy::IsItemUnlocked(Ref<GameISpy_Item> item) const {
    const auto isDone = [this](const std::string& actionId) {
        return std::ranges::any_of(
            itemsDone, [&](const Ref<GameISpy_Item>& done) { return done && done->actionId == actionId; });
    };
    return item && std::ranges::all_of(item->requiredActionIds, isDone);
}

int GameISpy::indexOfAction(std::string_view actionId) const {
    return indexWhere(
        items, [actionId](const Ref<GameISpy_Item>& item) { return item && item->actionId == actionId; });
}

void GameISpy::AddTarget(Avatar& avatar, Ref<GameISpy_Item> item) {
    targets[GetAvatarIndex(avatar)] = {item};
}

void GameISpy::RemoveTarget(Avatar& avatar) {
    targets.erase(GetAvatarIndex(avatar));
}

GameISpy::Errand GameISpy::errandOf(Ref<Avatar> avatar) const {
    const auto found = targets.find(GetAvatarIndex(avatar));
    return found == targets.end() ? Errand() : found->second;
}

// Several items on one object share its place, so which is meant is decided at the time of asking:
// the first in the object's order whose requirements are done. If the first needs a key and the
// second nothing, the second is chosen until the key is done, then the first. Empty if none is
// unlocked.
Ref<GameISpy_Item> GameISpy::GetTarget(Ref<Avatar> avatar) const {
    // An action that has begun stays the target, even if it unlocks another on the same object.
    const Errand errand = errandOf(avatar);
    if (!errand.item || errand.stage != Errand::Stage::Sent) return errand.item;

    const std::vector<Ref<GameISpy_Item>> offered = errand.item->object().getAll<GameISpy_Item>();
    if (offered.size() == 1) return errand.item;
    return entryAt(offered, indexWhere(offered, std::bind_front(&GameISpy::IsItemUnlocked, this)));
}

void GameISpy::UpdateHelpPointer() {
    if (realNow() >= helpPointerTime) {
        CheckHelpPointer();
        // Disarms the timer, so the search runs once for each wait until `ResetHelpTime` sets a
        // new time.
        helpPointerTime = NEVER;
    } else if (helpPointer && helpPointer->activeSelf() && !IsValidHelpItem(helpPointerItem)) {
        // The item was dealt with while the pointer showed it, so the pointer goes and the wait
        // begins again.
        PointHelpPointer(nullptr);
        ResetHelpTime();
    }
}

// Stays with the item chosen before until that is done, then takes the first valid one in list
// order. If there is none, the pointer is hidden.
void GameISpy::CheckHelpPointer() {
    if (!helpPointerItem || IsItemDone(helpPointerItem))
        helpPointerItem =
            entryAt(items, indexWhere(items, std::bind_front(&GameISpy::IsValidHelpItem, this)));
    PointHelpPointer(helpPointerItem);
}

void GameISpy::PointHelpPointer(Ref<GameISpy_Item> item) {
    show(helpPointer, static_cast<bool>(item));
    // Set off by one unit against z, so that it does not lie in the same plane as the item.
    if (helpPointer && item) helpPointer->setPosition(GetTargetPlace(*item) - Z_AXIS);
}

Ref<GameISpy_Item> GameISpy::pointedItem() const {
    // Hiding the pointer leaves `helpPointerItem` set, so the pointer's own state has to be asked
    // too.
    return helpPointer && helpPointer->activeSelf() ? helpPointerItem : nullptr;
}

// Prefers the separate object the item names, then the centre of its collider, turned from local
// into world space, and last the item's own origin.
Vec3 GameISpy::GetTargetPlace(const GameISpy_Item& item) {
    if (item.item) return item.item->position();
    const Ref<BoxCollider> box = item.object().get<BoxCollider>();
    return item.object().toWorld(box ? box->center() : Vec3(0));
}
