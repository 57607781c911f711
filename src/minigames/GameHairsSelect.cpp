/*
 * Runs the rounds of a dressing game. A round speaks a request, waits, and then opens the tray
 * with one outline showing; a drop on the character either ends the round or counts as a mistake,
 * after which the same round goes on. The worn pictures, the outlines and the tray's items are
 * parallel lists, so `currIndex` and `currDragIndex` address all three. Steps follow each other by
 * timers whose delays come from the sounds just started.
 */
#include "minigames/GameHairsSelect.h"

#include "behaviours/Scales.h"
#include "core/PUBLIC.h"
#include "platform/animation/Animation.h"
#include "platform/tween/Tween.h"
#include "sprites/ProgressBar.h"

void GameHairsSelect::describe(Fields& fields) {
    TrayGame::describe(fields);
    fields.add("hairsContainerName", hairsContainerName);
    fields.add("contoursContainerName", contoursContainerName);
    fields.add("itemsContainerName", itemsContainerName);
    fields.add("itemsUnhideClip", itemsUnhideClip);
    fields.add("itemsHideClip", itemsHideClip);
    fields.add("requestAudios", requestAudios);
    fields.add("maxRounds", maxRounds);
    fields.add("progressBarName", progressBarName);
    fields.add("progressFailName", progressFailName);
    fields.add("animatorName", animatorName);
    fields.add("idleClip", idleClip);
    fields.add("requestClip", requestClip);
    fields.add("okClip", okClip);
    fields.add("noClip", noClip);
}

// Setting up

void GameHairsSelect::Init() {
    if (require(animatorName, "animatorName")) animPers = requireComponent<Animation>(animatorName);
    PlayAnimation(animPers, idleClip);
    hairs = PUBLIC::SortByIndex(GetChilds(requireObject(hairsContainerName)));
    contours = PUBLIC::SortByIndex(GetChilds(requireObject(contoursContainerName)));
    initItems();
    progress = requireComponent<ProgressBar>(progressBarName);
    if (progress) progress->Init(maxRounds, currRound);
    startRating(requireComponent<ProgressBar>(progressFailName));
    // Drawn from one item fewer than there are, as the last is kept for the final round.
    randomItems = Randomizer(std::ssize(items) - 1);
    // With `currIndex` still -1 this hides every worn picture at once instead of fading one.
    ClearRound();
}

// Items are added only when both other lists are long enough, so an item's index is valid in them
// too. A place without an item ends the loop, because skipping it would shift the later indices
// against the pictures and outlines.
void GameHairsSelect::initItems() {
    const Ref<Object> tray = requireObject(itemsContainerName);
    if (!tray) return;
    const std::vector<Ref<Object>> places = PUBLIC::SortByIndex(tray->children());
    if (hairs.size() < places.size() || contours.size() < places.size())
        return reportMissing("a worn picture and an outline for each place");
    for (const Ref<Object>& place : places) {
        if (!require(place->child(0), "item of " + place->name)) break;
        addItem(place->child(0)->getOrAdd<TouchObject>());
    }
    animItems = tray->getOrAdd<Animation>();
    tray->setActive(false);
}

// The rounds

void GameHairsSelect::StartGame() {
    Game::StartGame();
    if (require(items, "items")) StartRound();
}

// Must run before `currIndex` moves on: the picture worn in the round just played fades out, while
// the others are switched off directly. It also gives back the alpha that a correct drop took from
// its item.
void GameHairsSelect::ClearRound() {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (i == currIndex) {
            Tween::fadeTo(*hairs[i], 0, FADE_TIME);
        } else {
            hairs[i]->setActive(false);
        }
        contours[i]->setActive(false);
        items[i]->SetAlpha(1);
    }
}

void GameHairsSelect::StartRound() {
    const float delay = playNext(randomRequestAudio, requestAudios, USUAL_DELAY);
    PlayAnimation(animPers, requestClip, delay);
    // With `maxRounds` at 10, rounds 1 to 8 draw at random and round 9 takes the last item.
    // Solving that makes `currRound` 10, which wins.
    StartRound(delay, currRound >= maxRounds - 1 ? std::ssize(items) - 1 : randomItems.GetRandom());
}

void GameHairsSelect::StartRound(float delay, int newIndex) {
    after(delay, [this, newIndex] { openRound(newIndex); });
}

void GameHairsSelect::openRound(int newIndex) {
    currIndex = newIndex;
    Log::debug("currIndex={}", currIndex);
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->object().setActive(true);
        contours[i]->setActive(i == currIndex);
    }
    // The outline has just been switched on, so it is made transparent first; otherwise it would
    // appear in full before fading in.
    SetAlpha(contours[currIndex], 0);
    Tween::fadeTo(*contours[currIndex], 1, FADE_TIME);
    animItems->object().setActive(true);
    PlayAnimation(animPers, idleClip);
    remixItems();
    setItems(true);
    PlayAnimation(animItems, itemsUnhideClip);
}

void GameHairsSelect::RestartRound(float delay) {
    after(delay, [this] {
        // Before the first round there is no request to repeat, and -1 would be no index.
        if (currIndex < 0) return;
        ClearRound();
        openRound(currIndex);
    });
}

void GameHairsSelect::StartNextRound(float delay) {
    after(delay, [this] {
        if (!isOpen()) return;  // no new request is spoken over the fail panel
        ++currRound;
        if (progress) progress->SetCount(currRound);
        if (currRound < maxRounds) {
            ClearRound();
            StartRound();
        } else {
            PlayAnimation(animPers, idleClip);
            winByMistakes();
        }
    });
}

// Trying on

void GameHairsSelect::aimCopy(ObjectScalePosition& growth) {
    growth.startFromCurrentPos = false;
    growth.scaleTo = Vec3(1);
    growth.posTo = hairs[currDragIndex]->position();
    growth.ResetFrom();
}

// The place is tested against the dragged item's own outline, even if that is hidden, and the
// request is compared afterwards. A drop elsewhere thus ends here without a mistake.
void GameHairsSelect::onDrop() {
    if (!isCopyAt(*contours[currDragIndex])) return;
    currDragIndex == currIndex ? onReleaseCorrect(currIndex) : onReleaseWrong();
}

void GameHairsSelect::onReleaseCorrect(int index) {
    Log::debug("CORRECT");
    useUpCopy();
    hairs[index]->setActive(true);
    // An earlier round may have faded this picture to 0, so switching it on would not be enough.
    SetAlpha(hairs[index], 1);
    Tween::fadeTo(*contours[index], 0, FADE_TIME);
    items[index]->SetAlpha(0);
    const float delay = praise();
    setItems(false);
    PlayAnimation(animItems, itemsHideClip);
    PlayAnimation(animPers, okClip, delay);
    StartNextRound(delay);
}

// The items stay locked while the refusal plays. They are unlocked again by `startIdle`, which is
// not called if this mistake was one too many.
void GameHairsSelect::onReleaseWrong() {
    useUpCopy();
    const float delay = refuse();
    PlayAnimation(animPers, noClip, delay);
    setItems(false);
    if (survivesMistake(delay)) startIdle(delay);
}

void GameHairsSelect::startIdle(float delay) {
    after(delay, [this] {
        PlayAnimation(animPers, idleClip);
        setItems(true);
    });
}

void GameHairsSelect::onGoBackComplete(int id) {
    Log::debug("go back complete: id={}", id);
    TrayGame::onGoBackComplete(id);
}
