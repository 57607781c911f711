/*
 * Runs a series of throws, one item at a time. `addThrowItem` clones the next template and has it
 * wait, `launch` turns it into a flight, and the flight's end calls `onTarget` or `onFloor`. Both
 * lead to `onThrowComplete`, which updates counters and bars and calls one of the three hooks of
 * the derived game. The hits and misses together are also the index of the next template, so the
 * templates must be set before the first `Restart`.
 */
#include "minigames/ThrowingGame.h"

#include <cmath>

#include "behaviours/Ballistics.h"
#include "core/PUBLIC.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Scene.h"
#include "sprites/ProgressBar.h"

void ThrowingGame::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("audioOnThrow", audioOnThrow);
    fields.add("onHitMessage", onHitMessage);
    fields.add("onMissMessage", onMissMessage);
    fields.add("targetName", targetName);
    fields.add("maxFailCount", maxFailCount);
    fields.add("itemProtoSetName", itemProtoSetName);
    fields.add("catapultMaxSpeed", catapultMaxSpeed);
    fields.add("floorY", floorY);
    fields.add("g", g);
    fields.add("progressBarNames", progressBarNames);
}

float ThrowingGame::calcY(Vec3 startPos, float x, Vec3 v) const {
    return ObjectBallistic::calcY(startPos, x, v, g);
}

Vec3 ThrowingGame::calcPos(Vec3 startPos, Vec3 v, float t) const {
    return ObjectBallistic::calcPos(startPos, v, t, g);
}

float ThrowingGame::calcMaxDist(Vec3 v) const {
    const float reach = ObjectBallistic::calcMaxDist(v, floorY, g);
    // A path that never comes down gives no finite number, which must not get into the positions
    // of the trace.
    return std::isfinite(reach) ? reach : 0;
}

Ref<Object> ThrowingGame::target() const {
    return scene().find(targetName);
}

void ThrowingGame::initItemsSet() {
    itemProtos = PUBLIC::SortByIndex(GetChilds(findWithNameDeep(itemProtoSetName)));
    require(itemProtos, "itemProtoSetName");
}

void ThrowingGame::findProgressBars() {
    for (const std::string& name : progressBarNames) {
        if (const Ref<ProgressBar> bar = requireComponent<ProgressBar>(name)) progressBars.push_back(bar);
    }
}

void ThrowingGame::CatchMessage_This(std::string_view message) {
    if (message == messageToStart && isOpen()) Restart();
}

void ThrowingGame::Restart() {
    // Comes before `onNextItem`, since the sum of the two picks the template.
    okCount = failCount = 0;
    for (const Ref<ProgressBar>& bar : progressBars) bar->Reset();
    onNextItem();
}

Ref<Object> ThrowingGame::getThrowItem(int n) {
    if (n < 0 || n >= itemCount()) return nullptr;
    Object& item = itemProtos[n]->clone(object());
    RedrawSprite(item);
    return item;
}

void ThrowingGame::addThrowItem(Ref<Object> place) {
    // A restart may come with an item still waiting or in flight, and this removes it.
    Delete(throwItem);
    flying = false;
    throwItem = place ? getThrowItem(throwsMade()) : nullptr;
    if (!throwItem) return;
    throwItem->setParentKeepingLocal(place);
    throwItem->setLocalPosition(Vec3(0));
    SetAlpha(throwItem, 1);
}

Ref<ObjectBallistic> ThrowingGame::launch(Vec3 velocity) {
    if (!isItemWaiting() || !catapult || !require(target(), "targetName")) return nullptr;
    flying = true;
    // Leaves the place where it waited, so that it no longer moves along with it.
    throwItem->setParent(object());
    throwItem->setPosition(catapult->position());

    ObjectBallistic& flight = throwItem->add<ObjectBallistic>();
    flight.velocity = velocity;
    // The flight wants a world height: with the game's object at y = 100 and `floorY` -300, the
    // floor is at -200.
    flight.floorY = object().position().y + floorY;
    flight.targetName = targetName;
    flight.onTargetAction = [this](int id) { onTarget(id); };
    flight.onFloorAction = [this] { onFloor(); };
    playAudio(audioOnThrowRandom.pick(audioOnThrow));
    return flight;
}

void ThrowingGame::clearTrace() {
    // Called on every update of a slack pull, so an empty trace returns before the log line.
    if (trace.empty()) return;
    for (const Ref<Object>& dot : trace) Delete(dot);
    trace.clear();
    Log::debug("Trace Cleared");
}

void ThrowingGame::onTarget(int) {
    onThrowComplete(1, 0);
    SendMessage(onHitMessage);
}

void ThrowingGame::onFloor() {
    onThrowComplete(0, 1);
    SendMessage(onMissMessage);
}

void ThrowingGame::onThrowComplete(int dOk, int dFail) {
    // The index of the throw that just ended, so it is read before the counters change. If the
    // third throw misses, n is 2: slot 2 gets the cross and the count becomes 3.
    const int n = throwsMade();
    if (dFail > 0) {
        setProgressCross(n);
        setProgressCount(n + 1);
    } else {
        addProgress(itemProtos[n]);
    }
    okCount += dOk;
    failCount += dFail;
    Delete(throwItem);

    if (!isOpen()) return;  // the time ran out during the flight
    // Checked before the end of the series, so one miss too many fails even on the last item. With
    // `maxFailCount` 3, that is the fourth miss.
    if (failCount > maxFailCount) {
        onSeriesFailed();
    } else if (throwsMade() < itemCount()) {
        onNextItem();
    } else {
        onSeriesFinished();
    }
}

void ThrowingGame::setProgressCross(int n) {
    for (const Ref<ProgressBar>& bar : progressBars) bar->SetCross(n);
}

void ThrowingGame::setProgressCount(int count) {
    for (const Ref<ProgressBar>& bar : progressBars) bar->SetCount(count);
}

void ThrowingGame::addProgress(Ref<Object> obj) {
    for (const Ref<ProgressBar>& bar : progressBars) bar->AddCount(obj);
}
