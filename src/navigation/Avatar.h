#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ObjBase.h"
#include "navigation/ItemAction.h"
#include "navigation/Route.h"

class Animator;

/// An animation of a character, with its sound.
struct Trigger {
    std::string trigger{};
    float duration = 0;
    Asset<AudioClip> audio{};

    void describe(Fields& fields);
};

/// A character that walks along a `Route`, faces its way, takes and gives things, and idles in between. It is
/// busy while it walks, acts or shows a failure.
///
/// It sets its own local scale by its height on the screen, and reads the route's points as world positions.
class Avatar final : public ObjBase {
public:
    /// May be empty.
    using Callback = std::function<void(Avatar&)>;

    /// What a walk moves; the character's own object unless set.
    Ref<Object> walker;
    /// The object's own unless set.
    Ref<Animator> animator;
    /// The hand.
    Ref<Object> itemPlace;
    Ref<Route> route;
    /// Units a second; with `scaleSpeed`, at scale 1.
    float speed = 0;
    bool scaleSpeed = false;
    Asset<AudioClip> idleSound;
    std::vector<Trigger> idleTriggers;
    std::vector<Trigger> actionTriggers;
    std::vector<Trigger> failTriggers;
    std::string goTrigger;
    std::vector<Asset<AudioClip>> goSounds;
    bool goSoundOffOnStop = true;
    /// Whether the pictures face right.
    bool lookAtRight = true;
    /// The scale runs from `scaleFrom` to `scaleTo` between these world heights.
    float yFrom = -100, yTo = 100;
    float scaleFrom = 1, scaleTo = 1;

    void describe(Fields& fields) override;

    /// Walks to the node nearest to `target`. When the character is there already, has no path or is busy,
    /// `onComplete` comes within this call; a walk under way then goes on, but loses its own callback.
    void GoTo(Vec3 target, Callback onComplete = nullptr);
    /// The neighbour of the nearest node that lies to the left, to the right, above or below, as `dir` does.
    Ref<Node> GetTarget(Vec2 dir);

    /// Halfway through the action the hand is filled or emptied, and `onItemTaken` is called. A character
    /// that is busy or lacks the trigger only calls `onComplete`, at once.
    void ActionItem(const std::string& trigger, ActionType type, Ref<Object> itemTemplate,
                    Callback onItemTaken, Callback onComplete);
    void ActionItem(const ItemAction& item, Callback onItemTaken, Callback onTakeComplete);
    /// Deletes what the hand holds, and puts `item` into it.
    void PlaceItem(Ref<Object> item);

    void SetIdle();
    void SetFail();
    /// Ends whatever the character does, and calls none of its callbacks. The hand keeps what it holds.
    void Stop();

    void LookRight();
    void LookLeft();

    bool IsBusy() const { return isBusy; }
    bool IsHere(Vec3 target) const;
    float Scale() const;

private:
    void onCreate() override;
    void onFrame() override;

    void GoToNodes(NodeList path);
    void OnGoComplete();
    void UpdateGoSound();
    void UpdateScale();
    void play(const Trigger& animation);
    void holdCloneOf(Ref<Object> itemTemplate);
    void call(const Callback& callback);

    bool isBusy = false;
    bool isGoing = false;
    Randomizer rndIdle, rndFail, rndGoSound;
    double nextIdleTime = -1;
    Callback onGoComplete;
    Wait ieTakeItem, ieTakeComplete, ieBusyEnd;
    ActionType actionType = ActionType::Take;
};
