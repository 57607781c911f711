#pragma once

#include <functional>
#include <string>
#include <vector>

#include "behaviours/Drags.h"
#include "scenes/Game.h"

/// The hand that shows the first move, on the template "HELP-PUZZLE". A touch ends it.
class GamePuzzle_Helper final : public TouchObject {
public:
    /// Takes the tile along until it is touched; then puts it back, calls `onKill` and deletes itself.
    void Play(Object& tile, std::function<void()> onKill);

private:
    void onTouchAction() override;
    void Update_This() override;

    Ref<Object> puzzleSegment;
    Ref<Object> puzzleParent;
    Vec3 puzzleSegmentPlace{0};
    std::function<void()> onKillAction;
    bool toKill = false;
};

/// A picture cut into tiles and mixed. A tile that is dropped on another changes places with it. Rated by
/// time.
class GamePuzzle final : public Game {
public:
    struct Tile {
        /// Its base position is the place that the tile has now.
        Ref<ObjectDrag> drag;
        /// The local position where it belongs.
        Vec3 home;

        Object& object() const { return drag->object(); }
        bool isAt(Vec3 place) const;
    };

    Asset<AudioClip> audioTap;
    Asset<AudioClip> audioRelease;
    /// Played when `buttonFinish` appears.
    Asset<AudioClip> audioPuzzleComplete;
    /// Cloned onto every tile.
    Ref<Object> puzzleBorder;
    /// Its children are the tiles: numbered, all of one size, and laid out solved.
    std::string itemsContainer = "PUZZLE";
    /// The whole picture, which takes the tiles' place at the end.
    std::string resultPictureName;
    float fadeTime = 1;
    std::string remixButtonName;
    /// With one, the level is won only when it is tapped.
    Ref<Object> buttonFinish;

    void describe(Fields& fields) override;

    /// Puts tile i at the home of tile `sortIxs[i]`. Without an order it mixes at random, never into the
    /// solution.
    void remixItems(const std::vector<int>& sortIxs = {});
    /// The order that `remixItems` takes.
    std::vector<int> getSordIndexes() const;
    void restartGame();
    void OnTapFinish();
    bool isFinish() const;

    const std::vector<Tile>& tiles() const { return items; }

private:
    void Init() override;
    void StartGame() override;

    void addTile(Object& tile);
    static void addPuzzleBorder(Object& item, Object& border);
    static Vec2 GetSize(const Object& item);
    void startHelper();
    void endHelper();

    void onItemTap(int id);
    void onItemRelease(int id);
    void swapFirstOverlap();
    bool checkFinish();
    void GameWinPuzzle();

    static void place(const Tile& tile, Vec3 position);
    void setTilesTouchable(bool touchable);
    void showWholePicture(bool whole);
    void saveOrder() const;

    std::vector<Tile> items;
    Ref<Object> container;
    Ref<Object> pic;
    /// Of the tile that is held; 0 for none.
    int currentItemId = 0;
    bool finish = false;
    // As they stood when the puzzle was solved.
    int starsPuzzle = 0;
    float timePuzzle = -1;
};
