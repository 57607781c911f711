#pragma once

#include <array>
#include <vector>

#include "navigation/Avatar.h"
#include "scenes/Game.h"

class ProgressBar;
class TouchObject;

/// One who walks the labyrinth, shown as one of four characters by the way it goes. They are its children, at
/// its origin, and each has this object as its `walker`.
class GameLabirinth_Avatar final : public Component {
public:
    using GoToCompleteEvent = Event<GameLabirinth_Avatar&>;

    /// Two walkers meet when they are nearer than the sum of theirs.
    float radius = 0;
    Ref<Avatar> avatarRight, avatarLeft, avatarDown, avatarUp;

    /// Raised when a walk ends, but not when it is stopped.
    GoToCompleteEvent onGoToComplete;

    void describe(Fields& fields) override;

    void PlaceTo(Vec3 pos) { object().setPosition(pos); }
    void placeOnRoute();
    /// Ignored during a walk.
    void GoTo(Vec3 posTo);
    /// Walks to the next junction in that direction, if there is one.
    void GoToDir(Vec2 dir);
    void Stop();
    void SetFail();
    void SetIdle();
    /// Shows the character for that direction, and no other.
    Ref<Avatar> SelectAvatar(Vec2 dv);

    /// Whether it has all four characters, and they a route. Without them it rests.
    bool canWalk() const;
    std::array<Ref<Avatar>, 4> avatars() const { return {avatarLeft, avatarRight, avatarDown, avatarUp}; }
    Ref<Avatar> shown() const { return avatar ? avatar : avatarDown; }
    Ref<::Route> Route() const { return shown() ? shown()->route : nullptr; }
    /// The one nearest to the walker.
    Ref<Node> junction() const;
    bool IsBusy() const { return busy; }
    Vec2 LastGoToDir() const { return lastGoToDir; }

private:
    void onCreate() override;

    void GoToComplete(Avatar& character);

    Ref<Avatar> avatar;
    Vec2 lastGoToDir{0};
    bool busy = false;
};

/// A character is led from junction to junction to pick up all the items, while catchers wander the same
/// paths. Meeting one fails the level. Rated by time.
class GameLabirinth final : public Game {
public:
    Ref<ProgressBar> progress;
    /// A tap on it sends the character to the neighbouring junction that is nearest to the finger.
    Ref<TouchObject> touchArea;
    Ref<GameLabirinth_Avatar> avatar;
    std::vector<Ref<GameLabirinth_Avatar>> catchers;
    /// Its children are the items. One with an `Animator` gets the trigger "hide"; any other is deactivated.
    Ref<Object> itemsContainer;
    float itemRadius = 50;
    Asset<AudioClip> itemGetSound;

    void describe(Fields& fields) override;

    void OnLeft() { MoveAvatarTo({-1, 0}); }
    void OnRight() { MoveAvatarTo({1, 0}); }
    void OnUp() { MoveAvatarTo({0, 1}); }
    void OnDown() { MoveAvatarTo({0, -1}); }
    void PlaceAvatarTo(Vec3 pos);

    const std::vector<Ref<Object>>& itemsLeft() const { return items; }

private:
    void Init() override;
    void Go() override;
    void StartGame() override;
    void Update_This() override;
    void onPauseStart() override;
    void onPauseEnd() override;

    void CreateItems();
    void OnAreaTap();
    void GoTo(Vec3 pos);
    void MoveAvatarTo(Vec2 dir);
    void RestartCatcher(GameLabirinth_Avatar& catcher);
    static int Sign(float a) { return (a > 0) - (a < 0); }

    /// Tells how many.
    int pickUpItems();
    bool isCaught() const;
    void stopCatchers();
    void holdWalkers(bool held);

    std::vector<Ref<Object>> items;
    int itemsCount = 0;
    int itemsCountMax = -1;
    bool sendingCatcher = false;
};
