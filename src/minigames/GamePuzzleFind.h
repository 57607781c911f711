#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/Game.h"
#include "scenes/MistakeRating.h"
#include "sprites/ProgressBar.h"
#include "sprites/TouchObject.h"

/// A card that a tap turns over. Only one of the current set shows its face then; any other shows its back
/// again.
class GamePuzzleFind_Item final : public TouchObject {
public:
    /// Gets the id of the card's object when a flip is over. A flip that another cuts short reports nothing.
    using FlipAction = std::function<void(int id)>;

    /// The seconds of half a flip.
    float timeSwitch = 0.1f;

    /// Clones the border and the back side onto the card. Either may be empty.
    void Init(Ref<Object> objBorder, Ref<Object> backSide, FlipAction onOpen, FlipAction onClose);

    void OpenItem();
    void CloseItem();
    void OpenItem(float delay);
    void CloseItem(float delay);

    /// Whether it belongs to the current set.
    void SetActive(bool inSet) { active = inSet; }
    bool IsActive() const { return active; }
    bool IsOpen() const { return isOpen; }
    bool showsFace() const { return !objBackSide || !objBackSide->activeSelf(); }
    void setTouchable(bool touchable);

private:
    void onTapAction() override { OpenItem(); }

    void ScaleTo(Vec3 scale, void (GamePuzzleFind_Item::*onComplete)());
    void onOpenPrepare();
    void onOpenComplete();
    void onClosePrepare();
    void onCloseComplete();

    Ref<Object> objBackSide;
    FlipAction onOpenAction;
    FlipAction onCloseAction;
    bool active = false;
    bool isOpen = false;
};

/// Memory cards. A set of them shows its faces for a moment, and fades away once the child has tapped just
/// those. After a wrong card the same set is shown again. Rated by mistakes.
class GamePuzzleFind final : public Game {
public:
    using Cards = std::vector<Ref<GamePuzzleFind_Item>>;

    /// Counts the sets that are found.
    Ref<ProgressBar> progress;
    Asset<AudioClip> audioTap;
    /// Played when a whole set is found.
    Asset<AudioClip> audioCorrect;
    Asset<AudioClip> audioWrong;
    std::string onWrongMessage;
    // Cloned onto every card.
    Ref<Object> puzzleBorder;
    Ref<Object> puzzleBack;
    /// Its children are the cards.
    std::string itemsContainer = "PUZZLE";
    /// The cards of a set. The last set takes those that are left.
    int itemsOpenNumber = 3;
    float showTime = 1;
    int failCountMax = 3;
    /// From a mistake until the set is shown again.
    float failDelay = 1;
    /// An object that is made transparent.
    std::string resultPictureName;
    /// With one, the level is won only when it is tapped.
    Ref<Object> buttonFinish;
    // These two have no effect.
    float fadeTime = 1;
    std::string remixButtonName;

    void describe(Fields& fields) override;

    void OnTapFinish();
    /// Both turn the current set, and leave all cards deaf.
    void openItems(bool open);
    void GoRound(float delay);

    int ProgressCountMax() const;
    int ProgressCount() const;

    /// Those that are not yet removed.
    Cards cards() const;
    /// Whether it is the child's turn. At no other time do the cards take taps.
    bool roundStarted() const { return phase == Phase::Play; }

private:
    /// It waits before the start, and after a mistake or a whole set.
    enum class Phase { Wait, Show, Play };

    void Init() override;
    void StartGame() override;
    int currStars() override { return rating.stars(); }

    void initItems();
    void StartRound();
    void RestartRound();
    void StartRound(float delay);
    void RestartRound(float delay);

    void onItemOpen(int id);
    void onItemClose(int id);
    /// Counts one card of the set. True for the last, after which the count begins anew.
    bool countCard();
    void onMistake();
    void onSetFound();
    void GameWinPuzzle();
    void winByMistakes();

    Ref<GamePuzzleFind_Item> getItem(int id) const;
    Cards currentSet() const;
    void enter(Phase next);

    /// The slot of a removed card is empty.
    Cards items;
    /// Of the cards that have been in no set yet.
    std::vector<int> itemsIndexList;
    Phase phase = Phase::Wait;
    /// The cards of the set that have opened, closed or been found, whichever is being waited for.
    int itemsOpenCount = 0;
    MistakeRating rating;
};
