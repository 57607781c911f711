/*
 * Plays a puzzle whose solved layout in the scene is also its answer. Setup notes where each cell
 * lies, derives the grid's bounds and step from those places, and hides the pieces. Each round
 * draws one piece at random, puts it somewhere on the grid and waits for steps and turns. The end
 * of a step's sound brings a check; a piece that is at home settles, and that starts the next
 * round. With no pieces left the level is won, at once or after a press of `buttonOk`.
 */
#include "minigames/GamePuzzleTetris.h"

#include <algorithm>

#include "minigames/Overlays.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float QUARTER_TURN = 90;
/// Cells that are nearer than this along an axis lie in one row or column.
constexpr float SAME_LINE = 0.01f;
/// As a share of a step's diagonal.
constexpr float FIT_TOLERANCE = 0.25f;

// Cells stand this far off their home depth until their piece has settled. The test for a fit
// compares only x and y, so it is not affected.
constexpr Vec3 LIFT{0, 0, -1};
constexpr float FRAME_DEPTH = 0.5f;
constexpr Vec3 ROTATE_BUTTON_PLACE{0, 0, -1.5f};

constexpr float APPEAR_SCALE = 3;
constexpr float APPEAR_TIME = 0.2f;
constexpr float SETTLED_FRAME_SCALE = 1.1f;

/// Puts the object and its children side by side below a new one, in its place.
Object& regroup(Object& piece) {
    // The root takes the piece's position, so turns go about that cell. All cells end up as direct
    // children of one object, as `onCreate` expects.
    Object& root = Object::create(piece.name + "-root", piece.parent());
    root.setLocalPosition(piece.localPosition());
    for (const Ref<Object>& cell : piece.children()) cell->setParent(root);
    piece.setParent(root);
    return root;
}

}  // namespace

// A piece

void GamePuzzleTetris_Item::onCreate() {
    items = GetChilds();
    for (const Ref<Object>& cell : items) {
        // Noted before the lift, so that settling can bring the cell back to exactly this depth.
        itemsBasePos.push_back(cell->position());
        cell->moveBy(LIFT);
    }
}

void GamePuzzleTetris_Item::onStart() {
    if (!itemBg) return;
    for (const Ref<Object>& cell : items) addOverlay(*cell, *itemBg, FRAME_DEPTH);
}

void GamePuzzleTetris_Item::Enabled(bool on) {
    movable = on;
    for (const Ref<Object>& cell : items) enableCollider(*cell, on);
}

void GamePuzzleTetris_Item::Move(Vec2 dir) {
    // Only the piece's own position is clamped, so its other cells can stick out of the range.
    // With x up to 300 and a step of 100, a move right from 300 stays at 300.
    if (movable) object().setXY(clamp(object().xy() + dir * step, range.min(), range.max()));
}

void GamePuzzleTetris_Item::Rotate(float dAngle) {
    if (!movable) return;
    angle = wrapAngle(angle + dAngle);
    object().setRotation(turnAbout(Z_AXIS, angle));
}

bool GamePuzzleTetris_Item::OnPlace() const {
    // Each cell is held against its own home, so covering the right squares with cells swapped is
    // no fit. With steps of 100 by 100 the diagonal is about 141, and a cell may be off by about
    // 35.
    return std::ranges::equal(items, itemsBasePos, [this](const Ref<Object>& cell, Vec3 home) {
        return distance(cell->xy(), Vec2(home)) <= FIT_TOLERANCE * length(step);
    });
}

void GamePuzzleTetris_Item::Finish(float dt, std::function<void()> onSettled) {
    // A stored callback marks a piece that is already settling, so a second check still pending
    // cannot start the next round twice.
    if (onComplete) return;
    movable = false;
    onComplete = std::move(onSettled);
    for (const Ref<Object>& cell : items) {
        const Ref<Object> frame = cell->child(0);
        if (!frame) continue;
        Tween::fadeTo(*frame, 0, dt).ease(Ease::Linear);
        Tween::scaleTo(*frame, Vec3(SETTLED_FRAME_SCALE), dt);
    }
    after(dt, [this] { onFinishComplete(); });
}

void GamePuzzleTetris_Item::onFinishComplete() {
    for (const Ref<Object>& cell : items) cell->moveBy(-LIFT);
    callIfSet(onComplete);
}

// Setting up

void GamePuzzleTetris::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("onCompleteMessage", onCompleteMessage);
    fields.add("itemsContainer", itemsContainer);
    fields.add("moveAudio", moveAudio);
    fields.add("rotateAudio", rotateAudio);
    fields.add("placeAudio", placeAudio);
    fields.add("completeAudio", completeAudio);
    fields.add("itemBg", itemBg);
    fields.add("itemClear", itemClear);
    fields.add("buttonOk", buttonOk);
    fields.add("buttonLeft", buttonLeft);
    fields.add("buttonRight", buttonRight);
    fields.add("buttonUp", buttonUp);
    fields.add("buttonDown", buttonDown);
    fields.add("buttonRotate", buttonRotate);
    fields.operation("OnLeft", [this] { OnLeft(); });
    fields.operation("OnRight", [this] { OnRight(); });
    fields.operation("OnUp", [this] { OnUp(); });
    fields.operation("OnDown", [this] { OnDown(); });
    fields.operation("OnRotate", [this] { OnRotate(); });
    fields.operation("OnOk", [this] { OnOk(); });
}

void GamePuzzleTetris::Init() {
    if (buttonOk) buttonOk->setActive(false);
    // If a part is missing, `items` stays empty and `StartGame` begins no round.
    if (!require(itemsContainer, "itemsContainer") || !require(moveAudio, "moveAudio") ||
        !require(rotateAudio, "rotateAudio") || !require(placeAudio, "placeAudio"))
        return;

    for (const Ref<Object>& each : itemsContainer->children())
        items.emplace_back((itemClear ? *each : regroup(*each)).add<GamePuzzleTetris_Item>());
    // The grid comes from the homes of all pieces, so they must all exist before it is measured
    // and handed out.
    measureGrid();
    for (const auto& piece : items) {
        piece->range = range;
        piece->step = step;
        piece->itemBg = itemBg;
        piece->object().setActive(false);
    }
}

void GamePuzzleTetris::measureGrid() {
    std::vector<Vec2> cells;
    for (const auto& piece : items) cells.insert(cells.end(), piece->homes().begin(), piece->homes().end());
    if (!require(cells, "cells")) return items.clear();

    Vec2 low = cells.front(), high = low;
    for (const Vec2& cell : cells) {
        low = min(low, cell);
        high = max(high, cell);
        // The step is the smallest gap from the first cell to another column or row: x at 0, 100
        // and 200 gives 100. If all cells share one column, the step along x stays 0.
        const Vec2 gap = abs(cell - cells.front());
        for (const int axis : {0, 1}) {
            if (gap[axis] > SAME_LINE && (step[axis] == 0 || gap[axis] < step[axis])) step[axis] = gap[axis];
        }
    }
    range = {low.x, low.y, high.x - low.x, high.y - low.y};
    Log::debug("range=({}, {}, {}, {}) step=({}, {})", range.x, range.y, range.width, range.height, step.x,
               step.y);
}

// Bringing a piece

void GamePuzzleTetris::StartGame() {
    Game::StartGame();
    if (!items.empty()) startRound();
}

void GamePuzzleTetris::startRound() {
    currItem = nullptr;
    // The time may have run out while the last piece was settling.
    if (!isOpen()) return;
    if (items.empty()) return gameComplete();
    currItem = dice().pick(items);
    std::erase(items, currItem);

    Object& piece = currItem->object();
    piece.setActive(true);
    piece.setXY(randomPlace());
    if (buttonRotate) {
        attachRotateButton();
        currItem->Rotate(QUARTER_TURN * dice().below(0, 4));
    }
    // A piece must not arrive solved. It is pushed one step along both axes, forward where there
    // is room and back otherwise: from x 300 of 300 it goes to 200.
    if (currItem->OnPlace()) {
        const Vec2 room = range.max() - piece.xy();
        currItem->Move({room.x > SAME_LINE ? 1 : -1, room.y > SAME_LINE ? 1 : -1});
    }
    itemAppear(piece);
}

Vec2 GamePuzzleTetris::randomPlace() const {
    Vec2 place = range.min();
    for (const int axis : {0, 1}) {
        // The extra half step gives the last column a full share. With a width of 300 and a step
        // of 100, draws from 250 to 350 go there; one that rounds up to 4 is brought back by the
        // `min` below.
        const float drawn = dice().between(0, range.size()[axis] + step[axis] / 2);
        place[axis] += step[axis] * roundToInt(divideOr(drawn, step[axis]));
    }
    return min(place, range.max());
}

void GamePuzzleTetris::attachRotateButton() {
    buttonRotate->setParent(currItem->object());
    buttonRotate->setLocalPosition(ROTATE_BUTTON_PLACE);
    buttonRotate->setLocalScale(Vec3(1));
    buttonRotate->setActive(true);
    SetAlpha(buttonRotate, 1);
}

void GamePuzzleTetris::itemAppear(Object& obj) {
    const Vec3 scale = obj.localScale();
    obj.setLocalScale(scale * APPEAR_SCALE);
    Tween::scaleTo(obj, scale, APPEAR_TIME);
}

// Playing

void GamePuzzleTetris::OnRotate() {
    onTransform(Vec2(0), QUARTER_TURN);
}

void GamePuzzleTetris::onTransform(Vec2 dir, float a) {
    if (!started || !currItem) return;
    currItem->Rotate(a);
    currItem->Move(dir);
    const Asset<AudioClip>& sound = a == 0 ? moveAudio : rotateAudio;
    playAudio(sound);
    // The check looks at the piece as it stands when the sound ends, so one that merely passes
    // over its home is not taken.
    IECheck(sound->length);
}

void GamePuzzleTetris::IECheck(float delay) {
    after(delay, [this] { Check(); });
}

void GamePuzzleTetris::Check() {
    if (!currItem || !currItem->OnPlace()) return;
    playAudio(placeAudio);
    if (buttonRotate) buttonRotate->setParent(object());
    currItem->Finish(placeAudio->length, [this] { startRound(); });
}

// Finishing

void GamePuzzleTetris::gameComplete() {
    playAudio(completeAudio);
    SendMessage(onCompleteMessage);
    if (!buttonOk) return GameWin();
    Pause();
    buttonOk->setActive(true);
    for (const Ref<Object>& spent :
         {buttonLeft, buttonRight, buttonUp, buttonDown, buttonRotate, itemsContainer}) {
        if (spent) spent->setActive(false);
    }
    // `finished` lets `OnOk` through, while clearing `started` shuts out further steps and turns.
    finished = true;
    started = false;
}

void GamePuzzleTetris::OnOk() {
    // There is only the one pause to give back, however often the button is pressed.
    if (!finished || !isOpen()) return;
    UnPause();
    GameWin();
}
