#pragma once

#include <string>
#include <vector>

#include "minigames/GameISpy.h"

class Text;

/// A task of a reactor, and what it does when the task's action is done.
struct ActionReaction {
    std::string action_id{};
    std::string taskLocalKey{};
    Asset<AudioClip> taskAudio{};
    /// Played when the action is taken.
    Asset<AudioClip> completeAudio{};
    /// For the reactor's animator, when the action is complete.
    std::string trigger{};
    std::vector<Ref<Object>> enableObjects{};

    void describe(Fields& fields);
};

/// A character that gives the tasks: the first when play starts, and after each completed action the one that
/// follows that action's. It may be one of the game's items too.
class GameISpy_Reactor final : public GameISpy_Item {
public:
    Ref<GameISpy> game;
    std::vector<ActionReaction> reactions;
    /// Gets the triggers "show" and "hide".
    Ref<Animator> textCloud;
    Ref<Text> textMessage;
    /// Puts the reactions in the order of the game's items.
    bool sortReactionOnGame = true;

    void describe(Fields& fields) override;

    /// Shows and speaks that task, if there is one.
    void OutActionTask(int index);
    /// The id of the reaction's item; -1 without one.
    int GetGameActionIndex(const ActionReaction& reaction) const;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onTapAction() override;

    void OnGameEvent(Game::GameEventType eventType);
    void OnActionEvent(const std::string& action_id, GameISpy::ActionEventType eventType);
    void OnActionEvent(const ActionReaction& reaction, GameISpy::ActionEventType eventType);
    void outTaskSoon(int index);
    static void EnableObjects(const ActionReaction& reaction);

    int curr_reaction_index = 0;  ///< of the last action heard of
    /// The task given out last, which a tap repeats. The last action heard of may be one that is done, or one
    /// that can't be done yet.
    int askedIndex = 0;
};
