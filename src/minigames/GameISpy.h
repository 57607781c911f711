#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/GameISpy_Item.h"
#include "scenes/Game.h"

class Avatar;
class FollowTo;
class ProgressBar;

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
