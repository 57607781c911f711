#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/ItemAction.h"
#include "platform/render/Picture.h"
#include "scenes/Game.h"
#include "sprites/TouchObject.h"

class Animator;
class Avatar;
class FollowTo;
class Image;
class ProgressBar;
class Text;

/// A place to tap, at which a character takes or gives something. The character walks to its object's
/// position.
class GameISpy_Item : public TouchObject, public ItemAction {
public:
    /// The numbers of the characters who may act here; all, if it is empty.
    std::vector<int> avatarIndexes;
    Asset<AudioClip> actionSound;
    /// Which way the character turns before it acts.
    bool lookAtRight = true;
    /// Names the action for other items and for reactors.
    std::string actionId;
    std::vector<std::string> requiredActionIds;
    /// Whether the object goes away after the action, once `actionSound` is over.
    bool hideOnTaken = true;
    Ref<Animator> animator;
    std::string onTakeTrigger;

    void describe(Fields& fields) override;

    /// Shows `item` if it is to be taken, and hides it if it is to be given.
    void Init(int id, std::function<void(int id)> onTap);
    /// The action takes place, and the item can be tapped no more.
    void OnTake();

    bool allows(int avatarIndex) const;
    std::string ToString() const;

protected:
    void onTapAction() override;

private:
    int id = 0;
    std::function<void(int id)> onTap;
};

/// Marks the selected character.
class GameISpy_AvatarIndicator final : public Component {
public:
    int avatarIndex = -1;
    Ref<Object> indicator;

    void describe(Fields& fields) override;

    void Select(bool select);
    void Unselect() { Select(false); }
};

/// The child taps items, and the selected character walks to them and takes or gives something there. An item
/// is locked until the actions that it requires are done. The level is won when every item with the tag
/// `itemTag` is done, and a pointer helps after a quiet while.
class GameISpy final : public Game {
public:
    /// An action is taken halfway through the character's animation, and complete at its end.
    enum class ActionEventType { Tapped = 1, Taken, Complete };
    using ActionEvent = Event<std::string, ActionEventType>;

    Ref<ProgressBar> progress;
    Ref<FollowTo> cameraFolower;
    /// A character's number, and an item's id, is its index here.
    std::vector<Ref<Avatar>> avatars;
    std::vector<Ref<GameISpy_AvatarIndicator>> avatarsIndicators;
    std::vector<Ref<GameISpy_Item>> items;
    std::string itemTag = "ITEM";
    /// The whole extent of the scene.
    Rect gameRange;
    /// The ground. Without it, any touch beside the items sends the character there.
    Ref<TouchObject> touchArea;
    Ref<Object> helpPointerTemplate;
    bool pointFirstItem = false;
    /// Seconds of real time.
    float helpDelay = 30;

    /// With the item's `actionId`.
    ActionEvent onActionEvent;

    void describe(Fields& fields) override;

    /// Selects a character. The camera goes to it unless it is busy.
    void OnAvatarTap(int index);
    void ResetHelpTime() { helpPointerTime = realNow() + helpDelay; }

    // The characters

    int selectedAvatarIndex() const { return currAvatarIndex; }
    Ref<Avatar> selectedAvatar() const;
    /// The selected one, unless it is busy.
    Ref<Avatar> GetActiveAvatar() const;
    /// Of those that are not busy.
    Ref<Avatar> GetNearestAvatar(Vec3 position) const;
    /// -1 for a stranger.
    int GetAvatarIndex(Ref<Avatar> avatar) const;
    /// The item to which the character was last sent, until its action there is complete. Of several items on
    /// one object it is the first that is unlocked.
    Ref<GameISpy_Item> GetTarget(Ref<Avatar> avatar) const;

    // The items

    bool IsItemUnlocked(Ref<GameISpy_Item> item) const;
    bool IsItemDone(Ref<GameISpy_Item> item) const;
    /// Unlocked and not yet done.
    bool IsValidHelpItem(Ref<GameISpy_Item> item) const { return IsItemUnlocked(item) && !IsItemDone(item); }
    bool isCounted(const GameISpy_Item& item) const { return item.object().tag == itemTag; }
    /// The id of the first item with that action; -1 without one.
    int indexOfAction(std::string_view actionId) const;
    /// What the help pointer shows now, if anything.
    Ref<GameISpy_Item> pointedItem() const;
    /// Where the item is seen, which need not be where a character stands to act.
    static Vec3 GetTargetPlace(const GameISpy_Item& item);

private:
    struct Errand {
        enum class Stage { Sent, Acting, Taken };

        Ref<GameISpy_Item> item;
        Stage stage = Stage::Sent;
    };

    void Init() override;
    void BeginScene() override;
    void StartGame() override;
    void Update_This() override;
    void onPauseStart() override;
    void onPauseEnd() override;

    void initItems();
    void OnItemTap(int index);
    void OnGlobalTouch();
    void OnItemReached(Avatar& avatar);
    void OnItemTaken(Avatar& avatar);
    void OnTakeComplete(Avatar& avatar);
    void completeAction(Ref<GameISpy_Item> item);
    void ItemDone(GameISpy_Item& item);

    void AddTarget(Avatar& avatar, Ref<GameISpy_Item> item);
    void RemoveTarget(Avatar& avatar);
    Errand errandOf(Ref<Avatar> avatar) const;

    void UpdateHelpPointer();
    void CheckHelpPointer();
    void PointHelpPointer(Ref<GameISpy_Item> item);

    std::vector<Ref<GameISpy_Item>> itemsDone;
    std::map<int, Errand> targets;           ///< by the characters' numbers
    std::vector<Ref<GameISpy_Item>> cutOff;  ///< taken, but not complete when the pause began
    int maxCount = 0;
    int itemsCount = 0;
    int currAvatarIndex = 0;

    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    Ref<Object> helpPointer;
    double helpPointerTime = NEVER;  ///< of the next check, on the real-time clock
    Ref<GameISpy_Item> helpPointerItem;
};

/// A task of a reactor, and what it does when the task's action is done.
struct ActionReaction {
    std::string action_id{};
    std::string taskLocalKey{};
    Asset<AudioClip> taskAudio{};
    /// What is wanted, for those who can't read.
    Asset<Picture> taskPicture{};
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
    Ref<Image> pictureMessage;
    /// Puts the reactions in the order of the game's items.
    bool sortReactionOnGame = true;

    void describe(Fields& fields) override;

    /// Shows and speaks that task, if there is one.
    void OutActionTask(int index);
    /// The id of the reaction's item; -1 without one.
    int GetGameActionIndex(const ActionReaction& reaction) const;

    /// The task that is being asked for; null between two tasks and outside play.
    const ActionReaction* currentTask() const { return shownIndex < 0 ? nullptr : &reactions[shownIndex]; }
    Ref<GameISpy_Item> currentTaskItem() const;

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
    int shownIndex = -1;
};
