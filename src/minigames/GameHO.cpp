/*
 * Lets the child drag a picture about and tap the things hidden in it. A tap plays the item's clip
 * and, once that is over, switches its object off. That inactive state is the sole record of a
 * find: the counters for each kind and the check for the win both count it anew from `items`.
 */
#include "minigames/GameHO.h"

#include <algorithm>

#include "behaviours/Drags.h"
#include "core/Camera2D.h"
#include "platform/animation/Animator.h"
#include "platform/base/Callback.h"
#include "sprites/Displays.h"

void GameHO_Item::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("animator", animator);
    fields.add("triggerDone", triggerDone);
    fields.add("doneDuration", doneDuration);
    fields.add("typeId", typeId);
}

void GameHO_Item::Done() {
    if (require(animator, "animator")) animator->trigger(triggerDone);
}

void GameHO_Item::onTapAction() {
    callIfSet(onTap, objectId());
}

void GameHO::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("items", items);
    fields.add("itemDisplays", itemDisplays);
    fields.add("dragPic", dragPic);
    fields.add("gameRange", gameRange);
}

void GameHO::Init() {
    if (require(dragPic, "dragPic")) keepPictureOnScreen();
    UpdateProgress();
}

void GameHO::keepPictureOnScreen() {
    // Along an axis where the screen shows all of it, the picture stays put.
    const Vec2 room = max(gameRange.size() - Camera2D::visibleSize(), Vec2(0));
    // For a range 3000 wide and a screen showing 1200, the room is 1800, so the picture may move
    // 900 to either side of the centre. There its edge, 1500 from its middle, meets the screen's
    // at 600.
    const Vec2 corner = gameRange.center() - room / 2.0f;
    dragPic->dragRect = {corner.x, corner.y, room.x, room.y};
    dragPic->dragDXY = Vec2(0);
}

void GameHO::Go() {
    Game::Go();
    for (const Ref<GameHO_Item>& item : items) {
        if (item) item->Set([this](int id) { OnItemTap(id); });
    }
}

// The counters change when the item vanishes, not at the tap, since a find is read from the
// inactive object.
void GameHO::OnItemTap(int id) {
    const Ref<GameHO_Item> item = GetItem(id);
    if (!item) return;
    item->Done();
    after(item->doneDuration, [this, item] {
        if (item) item->object().setActive(false);
        UpdateProgress();
    });
    // Two frame steps later than the hiding, so that the last item is already inactive when the
    // finds are counted.
    after(item->doneDuration + 2 * dt(), [this] { CheckFinish(); });
}

void GameHO::UpdateProgress() {
    for (const Ref<DisplayCount>& display : itemDisplays) {
        if (display) display->Set(ItemsCount(display->typeId, true), ItemsCountMax(display->typeId));
    }
}

void GameHO::CheckFinish() {
    if (!finished && ItemsCount() >= std::ssize(items)) GameWin();
}

// Compares object ids, which is what an item hands to its tap callback, and passes over empty
// entries.
int GameHO::GetItemIndex(int id) const {
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return item && item->objectId() == id; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Ref<GameHO_Item> GameHO::GetItem(int id) const {
    const int index = GetItemIndex(id);
    return index < 0 ? nullptr : items[index];
}

int GameHO::ItemsCount(std::string_view typeId, bool foundOnly) const {
    return static_cast<int>(std::ranges::count_if(items, [&](const auto& item) {
        return item && item->typeId == typeId && (!foundOnly || item->isFound());
    }));
}

int GameHO::ItemsCount() const {
    return static_cast<int>(
        std::ranges::count_if(items, [](const auto& item) { return item && item->isFound(); }));
}
