/*
 * Mixes the tiles of a picture and lets the player swap them back. Each tile has a home, noted
 * once during `Init`, and a base position in its `ObjectDrag`; the test for the solution and the
 * saved order compare these two, not where a tile is drawn. A drop runs from `onItemRelease`
 * through `swapFirstOverlap` to `checkFinish`, which shows the whole picture and starts the win.
 * Before play, the helper may borrow the first tile to show a move, and the board is frozen
 * meanwhile.
 */
#include "minigames/GamePuzzle.h"

#include <algorithm>

#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "minigames/Overlays.h"
#include "platform/animation/Animation.h"
#include "platform/base/Callback.h"
#include "platform/content/Content.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float SAME_PLACE = 10;
constexpr Vec3 LIFT{0, 0, -10};
constexpr Vec3 JUST_ABOVE{0, 0, -0.5f};
constexpr float BORDER_DEPTH = -1;

}  // namespace

void GamePuzzle_Helper::Play(Object& tile, std::function<void()> onKill) {
    onKillAction = std::move(onKill);
    puzzleSegment = tile;
    puzzleParent = tile.parent();
    puzzleSegmentPlace = tile.position();
    tile.setParent(object());
    tile.setLocalPosition({tile.localXY(), JUST_ABOVE.z});
    if (const Ref<Object> finger = requireObject("finger-pic"))
        finger->setPosition(tile.position() + JUST_ABOVE);
    if (const Ref<Animation> animation = object().get<Animation>()) animation->play();
}

// Only puts the tile back and sets a mark; the callback and the deletion wait for `Update_This`.
// The parent is restored before the place, because the hand has carried the tile along.
void GamePuzzle_Helper::onTouchAction() {
    if (toKill || !puzzleSegment) return;
    if (const Ref<Animation> animation = object().get<Animation>()) animation->stop();
    puzzleSegment->setParent(puzzleParent);
    puzzleSegment->setPosition(puzzleSegmentPlace);
    toKill = true;
}

void GamePuzzle_Helper::Update_This() {
    if (!std::exchange(toKill, false)) return;
    callIfSet(onKillAction);
    Delete();
}

// Goes by the base position, so a tile in the hand counts as being where it was picked up. Depth
// is ignored. A tile based at (103, 4) is at (100, 0), being 5 away.
bool GamePuzzle::Tile::isAt(Vec3 place) const {
    return distance(Vec2(drag->getBasePosition()), Vec2(place)) <= SAME_PLACE;
}

void GamePuzzle::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("audioTap", audioTap);
    fields.add("audioRelease", audioRelease);
    fields.add("audioPuzzleComplete", audioPuzzleComplete);
    fields.add("puzzleBorder", puzzleBorder);
    fields.add("itemsContainer", itemsContainer);
    fields.add("resultPictureName", resultPictureName);
    fields.add("fadeTime", fadeTime);
    fields.add("remixButtonName", remixButtonName);
    fields.add("buttonFinish", buttonFinish);
    fields.operation("OnTapFinish", [this] { OnTapFinish(); });
}

// Setting up

void GamePuzzle::Init() {
    if (buttonFinish) buttonFinish->setActive(false);
    if (!resultPictureName.empty()) pic = findWithNameDeep(resultPictureName);
    SetAlpha(pic, 0);

    container = requireObject(itemsContainer);
    for (const Ref<Object>& tile : PUBLIC::SortByIndex(GetChilds(container))) addTile(*tile);
    if (!container || !require(items, "tiles")) return;

    const Ref<Object> remixButton = remixButtonName.empty() ? nullptr : findWithNameDeep(remixButtonName);
    if (remixButton) remixButton->getOrAdd<TouchObject>().onTapActionExtern = [this] { restartGame(); };
    remixItems();
    // Takes effect for a puzzle that can't be mixed, such as a single tile, which is solved from
    // the start.
    checkFinish();
}

void GamePuzzle::addTile(Object& tile) {
    ObjectDrag& drag = tile.add<ObjectDrag>();
    drag.onTouchActionExternId = [this](int id) { onItemTap(id); };
    drag.onReleaseAction = [this](int id) { onItemRelease(id); };
    tile.getOrAdd<BoxCollider>();
    // The present local position becomes the home, so tiles must be added before any mixing.
    items.push_back({drag, tile.localPosition()});
    if (puzzleBorder) addPuzzleBorder(tile, *puzzleBorder);
}

void GamePuzzle::addPuzzleBorder(Object& item, Object& border) {
    addOverlay(item, border, BORDER_DEPTH);
}

// With a size of 0, `swapFirstOverlap` finds no overlap, as no gap is less than 0.
Vec2 GamePuzzle::GetSize(const Object& item) {
    if (const Ref<BoxCollider> box = item.get<BoxCollider>()) return box->size();
    const Ref<Renderer> picture = item.get<Renderer>();
    return picture ? Vec2(picture->localBounds().size()) : Vec2(0);
}

void GamePuzzle::remixItems(const std::vector<int>& sortIxs) {
    if (!sortIxs.empty()) {
        // With {2, 0, 1}, tile 0 goes to the home of tile 2, tile 1 to that of tile 0, and tile 2
        // to that of tile 1. A list that is too short or an index out of range makes `at` throw.
        for (size_t i = 0; i < items.size(); ++i) place(items[i], items.at(sortIxs.at(i)).home);
        return;
    }
    // Mixing the places, and not where the tiles happen to be, keeps tiles that are on the move on the grid.
    std::vector<Vec3> places;
    for (const Tile& tile : items) places.push_back(tile.home);
    const auto apart = [&](const Tile& tile) {
        // No place is within `SAME_PLACE` of two homes that are more than twice that apart, so
        // some order is then unsolved and the loop below can end. Without this test a single tile
        // would keep it going for ever.
        return distance(Vec2(tile.home), Vec2(places[0])) > 2 * SAME_PLACE;
    };
    const bool canBeUnsolved = std::ranges::any_of(items, apart);
    do {
        for (Vec3& each : places) std::swap(each, dice().pick(places));
        for (size_t i = 0; i < items.size(); ++i) place(items[i], places[i]);
    } while (canBeUnsolved && isFinish());
    setTilesTouchable(true);
    saveOrder();
}

void GamePuzzle::restartGame() {
    // While the hand shows the first move, its tile is not on the board.
    if (object().getBelow<GamePuzzle_Helper>()) return;
    remixItems();
    if (std::exchange(finish, false)) showWholePicture(false);
}

// Playing

void GamePuzzle::StartGame() {
    Game::StartGame();
    startHelper();
}

void GamePuzzle::startHelper() {
    const Ref<Object> hand = items.empty() ? nullptr : content().instantiate("HELP-PUZZLE", object());
    if (!hand) return;
    hand->get<GamePuzzle_Helper>()->Play(items.front().object(), [this] { endHelper(); });
    setTilesTouchable(false);
    for (const Tile& tile : items) tile.drag->freeze();
}

void GamePuzzle::endHelper() {
    setTilesTouchable(true);
    for (const Tile& tile : items) tile.drag->unfreeze();
}

void GamePuzzle::onItemTap(int id) {
    const auto held = std::ranges::find(items, id, [](const Tile& tile) { return tile.object().id(); });
    if (currentItemId != 0 || held == items.end()) return;
    currentItemId = id;
    held->object().moveBy(LIFT);
    // This switches off the held tile's collider as well, so that one is switched on again
    // afterwards.
    setTilesTouchable(false);
    enableCollider(held->object(), true);
    playAudio(audioTap);
}

void GamePuzzle::onItemRelease(int /*id*/) {
    currentItemId = 0;
    // Two fingers that land in one frame pick up two tiles, and the first of them may have solved the puzzle.
    if (!finish) swapFirstOverlap();
    playAudio(audioRelease);
    if (!checkFinish()) setTilesTouchable(true);
    saveOrder();
}

// Overlap is judged by where the tiles are now, but they exchange their base positions. The gap
// must be under half a tile both ways: for tiles of 100 by 80, a gap of (30, 20) swaps them and
// (60, 10) does not. Only the first pair found changes places, even if the dropped tile covers
// several.
void GamePuzzle::swapFirstOverlap() {
    const Vec2 reach = GetSize(items.front().object()) / 2.0f;
    for (auto a = items.begin(); a != items.end(); ++a) {
        for (auto b = a + 1; b != items.end(); ++b) {
            const Vec2 gap = abs(a->object().localXY() - b->object().localXY());
            if (gap.x >= reach.x || gap.y >= reach.y) continue;
            const Vec3 placeOfA = a->drag->getBasePosition();
            a->drag->goToBasePosition(b->drag->getBasePosition());
            b->drag->goToBasePosition(placeOfA);
            return;
        }
    }
}

// Finishing

bool GamePuzzle::isFinish() const {
    return std::ranges::all_of(items, [](const Tile& tile) { return tile.isAt(tile.home); });
}

bool GamePuzzle::checkFinish() {
    // False for an unsolved puzzle, and true for one already finished, which isn't won a second
    // time.
    if (finish || !isFinish()) return finish;
    setTilesTouchable(false);
    showWholePicture(true);
    finish = true;
    SendMessage(onFinishMessage);
    GameWinPuzzle();
    return true;
}

void GamePuzzle::GameWinPuzzle() {
    if (!buttonFinish) return GameWin();
    started = false;
    // Taken now, so that the wait for a tap on the button doesn't change the result.
    timePuzzle = playTime();
    starsPuzzle = currStars();
    showFinishButton(*buttonFinish);
    playAudio(audioPuzzleComplete);
}

void GamePuzzle::OnTapFinish() {
    if (buttonFinish) buttonFinish->setActive(false);
    GameWin(starsPuzzle, timePuzzle);
}

// The tiles

std::vector<int> GamePuzzle::getSordIndexes() const {
    std::vector<int> order(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t k = 0; k < items.size(); ++k) {
            // The search goes on after a match, so the last home within reach counts.
            if (items[i].isAt(items[k].home)) order[i] = static_cast<int>(k);
        }
    }
    return order;
}

// Both change together; moving only the object would leave `isAt` judging by the old place.
void GamePuzzle::place(const Tile& tile, Vec3 position) {
    tile.object().setLocalPosition(position);
    tile.drag->setBasePosition(position);
}

void GamePuzzle::setTilesTouchable(bool touchable) {
    for (const Tile& tile : items) enableCollider(tile.object(), touchable);
}

void GamePuzzle::showWholePicture(bool whole) {
    Tween::fadeTo(*container, whole ? 0 : 1, fadeTime);
    if (pic) Tween::fadeTo(*pic, whole ? 1 : 0, fadeTime);
}

void GamePuzzle::saveOrder() const {
    ACCOUNT::SetPuzzle(getSordIndexes());
    trySaving(ACCOUNT::Save);
}
