/*
 * Shows a random set of cards, turns them back and has the player find them again. Show opens the
 * set and closes it after `showTime`, Play lets cards be tapped, and Wait ignores the openings
 * that still end. The cards drive these steps: each reports the end of its turn, and `countCard`
 * tells when the whole set has reported. A mistake shows the same set again or fails the level. A
 * set that is found fades and is deleted by the next `StartRound`, until no cards are left to
 * draw.
 */
#include "minigames/GamePuzzleFind.h"

#include <algorithm>

#include "core/PUBLIC.h"
#include "minigames/Overlays.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float BORDER_DEPTH = -1;
constexpr float BACK_SIDE_DEPTH = -0.5f;
constexpr Vec3 EDGE_ON{0, 1, 1};
constexpr Vec3 FLAT{1};
constexpr float SET_FADE_TIME = 0.5f;
constexpr float NEXT_SET_DELAY = 2;

}  // namespace

// A card

void GamePuzzleFind_Item::Init(Ref<Object> objBorder, Ref<Object> backSide, FlipAction onOpen,
                               FlipAction onClose) {
    onOpenAction = std::move(onOpen);
    onCloseAction = std::move(onClose);
    if (objBorder) addOverlay(object(), *objBorder, BORDER_DEPTH);
    if (backSide) objBackSide = addOverlay(object(), *backSide, BACK_SIDE_DEPTH);
    ensureCollider(object());
}

void GamePuzzleFind_Item::setTouchable(bool touchable) {
    enableCollider(object(), touchable);
}

// `isOpen` changes when the turn starts, not when it ends, so a second call during the turn does
// nothing.
void GamePuzzleFind_Item::OpenItem() {
    if (!std::exchange(isOpen, true)) ScaleTo(EDGE_ON, &GamePuzzleFind_Item::onOpenPrepare);
}

void GamePuzzleFind_Item::CloseItem() {
    if (std::exchange(isOpen, false)) ScaleTo(EDGE_ON, &GamePuzzleFind_Item::onClosePrepare);
}

void GamePuzzleFind_Item::OpenItem(float delay) {
    after(delay, [this] { OpenItem(); });
}

void GamePuzzleFind_Item::CloseItem(float delay) {
    after(delay, [this] { CloseItem(); });
}

// One half of a turn. The card narrows to no width, changes its face while it can't be seen and
// widens again, so a whole turn takes twice `timeSwitch`.
void GamePuzzleFind_Item::ScaleTo(Vec3 scale, void (GamePuzzleFind_Item::*onComplete)()) {
    Tween::scaleTo(object(), scale, timeSwitch).ease(Ease::Linear).then(*this, [this, onComplete] {
        (this->*onComplete)();
    });
}

void GamePuzzleFind_Item::onOpenPrepare() {
    // Only a card of the set loses its back; a wrong one turns and shows its back again.
    if (objBackSide) objBackSide->setActive(!active);
    ScaleTo(FLAT, &GamePuzzleFind_Item::onOpenComplete);
}

void GamePuzzleFind_Item::onOpenComplete() {
    callIfSet(onOpenAction, objectId());
}

void GamePuzzleFind_Item::onClosePrepare() {
    if (objBackSide) objBackSide->setActive(true);
    ScaleTo(FLAT, &GamePuzzleFind_Item::onCloseComplete);
}

void GamePuzzleFind_Item::onCloseComplete() {
    callIfSet(onCloseAction, objectId());
}

// Setting up

void GamePuzzleFind::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progress", progress);
    fields.add("audioTap", audioTap);
    fields.add("audioCorrect", audioCorrect);
    fields.add("audioWrong", audioWrong);
    fields.add("onWrongMessage", onWrongMessage);
    fields.add("puzzleBorder", puzzleBorder);
    fields.add("puzzleBack", puzzleBack);
    fields.add("itemsContainer", itemsContainer);
    fields.add("itemsOpenNumber", itemsOpenNumber);
    fields.add("showTime", showTime);
    fields.add("failCountMax", failCountMax);
    fields.add("failDelay", failDelay);
    fields.add("resultPictureName", resultPictureName);
    fields.add("buttonFinish", buttonFinish);
    fields.add("fadeTime", fadeTime);
    fields.add("remixButtonName", remixButtonName);
    fields.operation("OnTapFinish", [this] { OnTapFinish(); });
}

void GamePuzzleFind::Init() {
    if (buttonFinish) buttonFinish->setActive(false);
    if (!resultPictureName.empty()) SetAlpha(findWithNameDeep(resultPictureName), 0);
    // With a number below 1 no cards are set up, and the progress methods then return 0 before
    // they would divide by it.
    if (require(itemsOpenNumber > 0, "itemsOpenNumber")) initItems();
    rating.start(failCountMax);
    if (progress) progress->Init(ProgressCountMax(), 0);
}

void GamePuzzleFind::initItems() {
    const Ref<Object> container = requireObject(itemsContainer);
    for (const Ref<Object>& each : PUBLIC::SortByIndex(GetChilds(container))) {
        GamePuzzleFind_Item& card = each->add<GamePuzzleFind_Item>();
        card.audioAction = audioTap;
        card.Init(
            puzzleBorder, puzzleBack, [this](int id) { onItemOpen(id); },
            [this](int id) { onItemClose(id); });
        // Holds the cards still to be drawn. The indexes stay right because a deleted card leaves
        // an empty reference in `items`, not a gap.
        itemsIndexList.push_back(static_cast<int>(items.size()));
        items.emplace_back(card);
    }
    if (container) require(items, "cards");
    enter(Phase::Wait);
}

// Showing a set

void GamePuzzleFind::StartGame() {
    Game::StartGame();
    StartRound();
}

void GamePuzzleFind::StartRound() {
    // The old set has to go before new cards are marked, as `currentSet` knows both by the same
    // flag. The last set may be smaller: 10 cards with `itemsOpenNumber` 4 make sets of 4, 4 and
    // 2.
    for (const auto& card : currentSet()) card->delete_();
    for (int i = 0; i < itemsOpenNumber && !itemsIndexList.empty(); ++i) {
        const int index = dice().pick(itemsIndexList);
        items[index]->SetActive(true);
        std::erase(itemsIndexList, index);
    }
    RestartRound();
}

void GamePuzzleFind::RestartRound() {
    // Comes first, since it resets the count that the opening cards then raise.
    enter(Phase::Show);
    openItems(true);
}

void GamePuzzleFind::StartRound(float delay) {
    after(delay, [this] { StartRound(); });
}

void GamePuzzleFind::RestartRound(float delay) {
    after(delay, [this] { RestartRound(); });
}

void GamePuzzleFind::openItems(bool open) {
    for (const auto& card : cards()) card->setTouchable(false);
    for (const auto& card : currentSet()) open ? card->OpenItem() : card->CloseItem();
}

void GamePuzzleFind::GoRound(float delay) {
    after(delay, [this] { openItems(false); });
}

// Playing

void GamePuzzleFind::onItemOpen(int id) {
    const Ref<GamePuzzleFind_Item> card = getItem(id);
    if (!started || !card || phase == Phase::Wait) return;
    if (phase == Phase::Show) {
        if (!countCard()) return;
        // The count is back at 0 here, so `onItemClose` can count the same cards as they close.
        for (const auto& shown : currentSet()) shown->CloseItem(showTime);
        return;
    }
    // Keeps an opened card from being tapped and counted again.
    card->setTouchable(false);
    if (!card->IsActive()) return onMistake();
    if (countCard()) onSetFound();
}

void GamePuzzleFind::onItemClose(int id) {
    // A wrong card may still be closing when the set is shown again.
    const Ref<GamePuzzleFind_Item> card = getItem(id);
    if (phase == Phase::Show && card && card->IsActive() && countCard()) enter(Phase::Play);
}

// True only for the last card of the set; the count is then ready for the next use.
bool GamePuzzleFind::countCard() {
    if (++itemsOpenCount < std::ssize(currentSet())) return false;
    itemsOpenCount = 0;
    return true;
}

void GamePuzzleFind::onMistake() {
    playAudio(audioWrong);
    SendMessage(onWrongMessage);
    rating.addMistake();
    enter(Phase::Wait);
    if (rating.left() <= 0) return GameFail();
    // The cards found so far are closed too, and `enter` has dropped their count, so the set must
    // be found from the beginning.
    for (const auto& card : cards()) card->CloseItem();
    RestartRound(failDelay);
}

void GamePuzzleFind::onSetFound() {
    enter(Phase::Wait);
    for (const auto& card : cards()) {
        if (card->IsActive()) {
            Tween::fadeTo(card->object(), 0, SET_FADE_TIME);
        } else {
            card->CloseItem();  // tapped while the last of the set was turning
        }
    }
    playAudio(audioCorrect);
    // Comes after the loop, because a wrong card closed there no longer counts as open.
    if (progress) progress->SetCount(ProgressCount());
    // The pause has to outlast the fade, since `StartRound` deletes the faded cards.
    itemsIndexList.empty() ? GameWinPuzzle() : StartRound(NEXT_SET_DELAY);
}

// Finishing

void GamePuzzleFind::GameWinPuzzle() {
    if (!buttonFinish) return winByMistakes();
    started = false;
    showFinishButton(*buttonFinish);
    SendMessage(onFinishMessage);
}

void GamePuzzleFind::OnTapFinish() {
    if (buttonFinish) buttonFinish->setActive(false);
    winByMistakes();
}

void GamePuzzleFind::winByMistakes() {
    GameWin(currStars(), "mistakes", rating.mistakes());
}

// The cards

int GamePuzzleFind::ProgressCountMax() const {
    return items.empty() ? 0 : static_cast<int>(items.size()) / itemsOpenNumber;
}

// Counts the cards deleted in earlier rounds and those just found, which are still open, in whole
// sets. With 10 cards and sets of 4 it gives 1, then 2, and still 2 after the last two cards,
// which is also the maximum.
int GamePuzzleFind::ProgressCount() const {
    const auto done = std::ranges::count_if(items, [](const auto& card) { return !card || card->IsOpen(); });
    return items.empty() ? 0 : static_cast<int>(done) / itemsOpenNumber;
}

// A copy, so a caller may delete cards while going through it.
GamePuzzleFind::Cards GamePuzzleFind::cards() const {
    Cards left = items;
    std::erase_if(left, [](const auto& card) { return !card; });
    return left;
}

GamePuzzleFind::Cards GamePuzzleFind::currentSet() const {
    Cards set = cards();
    std::erase_if(set, [](const auto& card) { return !card->IsActive(); });
    return set;
}

Ref<GamePuzzleFind_Item> GamePuzzleFind::getItem(int id) const {
    const auto found =
        std::ranges::find_if(items, [id](const auto& card) { return card && card->objectId() == id; });
    return found == items.end() ? nullptr : *found;
}

// Each change of phase starts the count afresh, and only Play lets the cards be touched.
void GamePuzzleFind::enter(Phase next) {
    phase = next;
    itemsOpenCount = 0;
    for (const auto& card : cards()) card->setTouchable(phase == Phase::Play);
}
