#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/Game.h"

/// A piece of the picture. Its object's children are its cells, and they belong where they are when it is
/// created.
class GamePuzzleTetris_Item final : public ObjBase {
public:
    /// The world area that the piece's own position keeps to.
    Rect range;
    Vec2 step{0};
    /// Cloned behind every cell when the piece is first shown.
    Ref<Object> itemBg;

    const std::vector<Ref<Object>>& GetItems() const { return items; }
    /// The world position at which each cell belongs.
    const std::vector<Vec3>& homes() const { return itemsBasePos; }

    /// Whether it answers to moves and turns. Setting it also switches the cells' colliders.
    bool Enabled() const { return movable; }
    void Enabled(bool on);

    /// By that many steps of the grid.
    void Move(Vec2 dir);
    void Rotate(float dAngle);
    bool OnPlace() const;
    /// Settles into the picture within `dt` seconds. Once it has begun to, further calls do nothing.
    void Finish(float dt, std::function<void()> onSettled);

private:
    void onCreate() override;
    void onStart() override;
    void onFinishComplete();

    std::vector<Ref<Object>> items;
    std::vector<Vec3> itemsBasePos;
    bool movable = true;
    float angle = 0;
    std::function<void()> onComplete;
};

/// A picture cut into pieces of several cells. They come one at a time, and are stepped and turned into their
/// places with buttons or keys. Rated by time.
class GamePuzzleTetris final : public Game {
public:
    /// Sent when the last piece is placed.
    std::string onCompleteMessage;
    /// Its children are the pieces, laid out solved, each with its own position on the grid of the cells.
    Ref<Object> itemsContainer;
    // A piece is tested when the sound of its step or turn has ended, and settles while `placeAudio` lasts.
    Asset<AudioClip> moveAudio;
    Asset<AudioClip> rotateAudio;
    Asset<AudioClip> placeAudio;
    Asset<AudioClip> completeAudio;
    /// Cloned behind every cell, until its piece has settled.
    Ref<Object> itemBg;
    /// Whether a piece's object only groups its cells. Otherwise it is one of them.
    bool itemClear = true;
    /// With one, the finished level stands paused until it is pressed.
    Ref<Object> buttonOk;
    Ref<Object> buttonLeft, buttonRight, buttonUp, buttonDown;
    /// Rides on the piece in play. Without it, pieces come unturned.
    Ref<Object> buttonRotate;

    void describe(Fields& fields) override;

    void OnLeft() { onTransform({-1, 0}); }
    void OnRight() { onTransform({1, 0}); }
    void OnUp() { onTransform({0, 1}); }
    void OnDown() { onTransform({0, -1}); }
    void OnRotate();
    void OnOk();

    /// Empty before the first piece and after the last.
    Ref<GamePuzzleTetris_Item> pieceInPlay() const { return currItem; }

private:
    void Init() override;
    void StartGame() override;
    void onKeyboardLeft() override { OnLeft(); }
    void onKeyboardRight() override { OnRight(); }
    void onKeyboardUp() override { OnUp(); }
    void onKeyboardDown() override { OnDown(); }
    void onKeyboardEnter() override { OnRotate(); }

    void measureGrid();

    void startRound();
    Vec2 randomPlace() const;
    void attachRotateButton();
    static void itemAppear(Object& obj);

    void onTransform(Vec2 dir, float a = 0);
    void IECheck(float delay);
    void Check();
    void gameComplete();

    /// Those not yet played.
    std::vector<Ref<GamePuzzleTetris_Item>> items;
    Ref<GamePuzzleTetris_Item> currItem;
    /// Of the world positions of all cells.
    Rect range;
    Vec2 step{0};
};
