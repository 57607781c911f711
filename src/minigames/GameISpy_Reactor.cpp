/*
 * Turns the game's events into spoken and written tasks. The start of play schedules reaction 0.
 * Later an action event is matched to a reaction by its id: taking it hides the cloud and praises,
 * and completing it schedules the next reaction in the list. The order of `reactions` is therefore
 * the order of the tasks.
 */
#include "minigames/GameISpy_Reactor.h"

#include <algorithm>
#include <functional>

#include "core/RecordLocalization.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace {

/// The seconds before a reactor gives a task.
constexpr float TASK_DELAY = 1;

}  // namespace

void ActionReaction::describe(Fields& fields) {
    fields.add("action_id", action_id);
    fields.add("taskLocalKey", taskLocalKey);
    fields.add("taskAudio", taskAudio);
    fields.add("completeAudio", completeAudio);
    fields.add("trigger", trigger);
    fields.add("enableObjects", enableObjects);
}

void GameISpy_Reactor::describe(Fields& fields) {
    GameISpy_Item::describe(fields);
    fields.add("game", game);
    fields.add("reactions", reactions);
    fields.add("textCloud", textCloud);
    fields.add("textMessage", textMessage);
    fields.add("sortReactionOnGame", sortReactionOnGame);
}

void GameISpy_Reactor::onEnable() {
    Log::debug("{}", object().name);
    if (!require(game, "game")) return;
    // Both subscriptions are tied to the enabled state, so a disabled reactor hears nothing and
    // `onDisable` has to drop the same two.
    game->onGameEvent.subscribe(*this, [this](Game::GameEventType type) { OnGameEvent(type); });
    game->onActionEvent.subscribe(*this, [this](const std::string& actionId, GameISpy::ActionEventType type) {
        OnActionEvent(actionId, type);
    });
}

void GameISpy_Reactor::onDisable() {
    if (!game) return;
    game->onGameEvent.unsubscribe(*this);
    game->onActionEvent.unsubscribe(*this);
}

void GameISpy_Reactor::onStart() {
    // Sorts by the item index of each action, and equal indexes keep their order. Reactions whose
    // actions belong to items 4, 0 and none get the keys 4, 0 and -1, so the one without an item
    // comes first.
    if (sortReactionOnGame)
        std::ranges::stable_sort(reactions, {}, std::bind_front(&GameISpy_Reactor::GetGameActionIndex, this));
}

int GameISpy_Reactor::GetGameActionIndex(const ActionReaction& reaction) const {
    return game ? game->indexOfAction(reaction.action_id) : -1;
}

void GameISpy_Reactor::onTapAction() {
    GameISpy_Item::onTapAction();
    // Uses `askedIndex`, not `curr_reaction_index`, so the tap repeats what the child was last
    // asked for.
    OutActionTask(askedIndex);
}

void GameISpy_Reactor::OnGameEvent(Game::GameEventType eventType) {
    using enum Game::GameEventType;
    if (eventType == GameStart) {
        if (textCloud) textCloud->object().setActive(true);
        outTaskSoon(0);
    } else if (eventType == GameWin || eventType == GameFail) {
        if (textCloud) textCloud->object().setActive(false);
    }
}

void GameISpy_Reactor::OnActionEvent(const std::string& action_id, GameISpy::ActionEventType eventType) {
    // An action without a reaction changes nothing, and of several reactions with the same id only
    // the first answers.
    const auto reaction = std::ranges::find(reactions, action_id, &ActionReaction::action_id);
    if (reaction == reactions.end()) return;
    curr_reaction_index = static_cast<int>(reaction - reactions.begin());
    OnActionEvent(*reaction, eventType);
}

void GameISpy_Reactor::OnActionEvent(const ActionReaction& reaction, GameISpy::ActionEventType eventType) {
    if (eventType == GameISpy::ActionEventType::Taken) {
        if (textCloud) textCloud->trigger("hide");
        playAudio(reaction.completeAudio);
    } else if (eventType == GameISpy::ActionEventType::Complete) {
        // After the last reaction this index is one past the end, which `OutActionTask` ignores.
        outTaskSoon(curr_reaction_index + 1);
        if (animator) animator->trigger(reaction.trigger);
        EnableObjects(reaction);
    }
}

void GameISpy_Reactor::EnableObjects(const ActionReaction& reaction) {
    for (const Ref<Object>& each : reaction.enableObjects) {
        if (each) each->setActive(true);
    }
}

void GameISpy_Reactor::outTaskSoon(int index) {
    // The index is captured by value, so another action within the delay doesn't alter the task
    // already scheduled.
    after(TASK_DELAY, [this, index] {
        if (game && game->isOpen()) OutActionTask(index);  // never over the voice of the win or fail panel
    });
}

void GameISpy_Reactor::OutActionTask(int index) {
    // Returning before `askedIndex` is set keeps the last real task for taps: with three
    // reactions, index 3 leaves it as it was.
    if (index < 0 || index >= std::ssize(reactions)) return;
    askedIndex = index;
    const ActionReaction& task = reactions[index];
    if (textMessage) textMessage->text = RecordLocalization::textOf(task.taskLocalKey);
    playAudio(task.taskAudio);
    if (textCloud) textCloud->trigger("show");
}
