/*
 * Keeps a tappable place in step with its action. The game registers an index and a callback
 * through `Init`, and a tap hands that index back. `OnTake` later closes the place to touches,
 * plays its effects and flips the visibility of `item` that `Init` had set.
 */
#include "minigames/GameISpy_Item.h"

#include <algorithm>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"

void GameISpy_Item::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("avatarIndexes", avatarIndexes);
    fields.add("actionTrigger", actionTrigger);
    fields.add("actionSound", actionSound);
    fields.add("actionType", actionType);
    fields.add("lookAtRight", lookAtRight);
    fields.add("item", item);
    fields.add("actionId", actionId);
    fields.add("requiredActionIds", requiredActionIds);
    fields.add("hideOnTaken", hideOnTaken);
    fields.add("animator", animator);
    fields.add("onTakeTrigger", onTakeTrigger);
}

void GameISpy_Item::Init(int id, std::function<void(int)> onTap) {
    this->id = id;
    this->onTap = std::move(onTap);
    if (item) item->setActive(actionType == ActionType::Take);
}

void GameISpy_Item::onTapAction() {
    callIfSet(onTap, id);
}

void GameISpy_Item::OnTake() {
    // The collider goes first because the object may stay visible until its sound ends.
    enableCollider(object(), false);
    if (animator) animator->trigger(onTakeTrigger);
    if (actionSound) playAudioClip(actionSound);
    // Hiding waits for the clip's length; without a sound the object goes at once.
    if (hideOnTaken && actionSound) {
        after(actionSound->length, [this] { object().setActive(false); });
    } else if (hideOnTaken) {
        object().setActive(false);
    }
    if (item) item->setActive(actionType == ActionType::Give);
}

bool GameISpy_Item::allows(int avatarIndex) const {
    // With indexes 0 and 2, character 1 is refused.
    return avatarIndexes.empty() || std::ranges::count(avatarIndexes, avatarIndex) > 0;
}

std::string GameISpy_Item::ToString() const {
    std::string numbers;
    for (const int index : avatarIndexes) numbers += fmt::format("{}, ", index);
    return fmt::format("{{name={} avatarIndexes=[{}]}}", object().name, numbers);
}
