/*
 * Lets things be dragged out of a tray by way of copies, and keeps the score of mistakes. A touch
 * hides the thing, locks the tray and sends out a copy; its release calls the derived game's
 * `onDrop`, and its return puts the thing back and deletes the copy. `currDragObject` blocks
 * further touches meanwhile. `currDragIndex` tells whether the thing is still to be put back, and
 * is -1 once the copy is used up.
 */
#include "minigames/TrayGame.h"

#include <algorithm>

#include "behaviours/Drags.h"
#include "behaviours/Scales.h"
#include "platform/physics/Collider.h"
#include "sprites/ProgressBar.h"

namespace {

/// Time enough for a new copy to notice the finger that is on it.
constexpr float GRAB_SECONDS = 0.1f;

}  // namespace

void TrayGame::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("onOkAudios", onOkAudios);
    fields.add("onNoAudios", onNoAudios);
    fields.add("failCountMax", failCountMax);
    fields.add("precision", precision);
}

// The tray

void TrayGame::addItem(TouchObject& item) {
    ensureCollider(item.object());
    item.onTouchActionExternId = [this](int id) { onTouchItem(id); };
    items.push_back(item);
}

void TrayGame::remixItems() {
    // Of five things, 0 and 1 change places with 2 and 3, and 4 stays.
    const int half = static_cast<int>(items.size()) / 2;
    Randomizer partners(half);
    for (int k = 0; k < half; ++k) remixItems(k, half + partners.GetRandom());
}

void TrayGame::remixItems(int n1, int n2) {
    Object &first = items.at(n1)->object(), &second = items.at(n2)->object();
    // Both are saved first, because moving `first` overwrites them. The order in `items` does not
    // change, so an index still means the same thing.
    const Ref<Object> cell = first.parent();
    const Vec3 place = first.position();
    first.setParent(second.parent());
    first.setPosition(second.position());
    second.setParent(cell);
    second.setPosition(place);
}

void TrayGame::setItems(bool enabled, int enabledID) {
    for (const Ref<TouchObject>& item : items)
        enableCollider(item->object(), enabled || item->objectId() == enabledID);
}

int TrayGame::getItemIndex(int id) const {
    const auto found = std::ranges::find(items, id, [](const auto& item) { return item->objectId(); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The copy

void TrayGame::onTouchItem(int id) {
    if (currDragObject || !started) return;
    currDragIndex = getItemIndex(id);
    Object& item = items.at(currDragIndex)->object();
    Object& copy = item.clone(item.position(), item.rotation());
    copy.setLocalScale(item.scale());

    ObjectDrag& drag = copy.add<ObjectDrag>();
    currDragObject = drag;
    drag.onReleaseAction = [this](int copyId) { onReleaseItem(copyId); };
    drag.onBackAction = [this](int copyId) { onGoBackComplete(copyId); };
    // A finger that only brushes the thing is gone before the copy can follow it. Left lying, that copy would
    // keep the whole tray locked.
    drag.after(GRAB_SECONDS, [this, &drag] {
        if (!drag.IsDrag() && !drag.IsBack()) onGoBackComplete(drag.objectId());
    });
    // Needs `currDragIndex`, by which the derived game knows the thing.
    aimCopy(copy.getOrAdd<ObjectScalePosition>());

    setItems(false);
    item.setActive(false);
}

void TrayGame::onReleaseItem(int /*id*/) {
    Log::debug("release: currDragIndex={}", currDragIndex);
    // Caught on its way back, the copy would be dropped, and judged, a second time.
    enableCollider(currDragObject->object(), false);
    if (currDragIndex >= 0) onDrop();
}

void TrayGame::onGoBackComplete(int /*id*/) {
    if (currDragIndex >= 0) {
        items[currDragIndex]->object().setActive(true);
        items[currDragIndex]->SetAlpha(1);
        // After the last mistake `started` is false, so the tray stays locked. For a used-up copy
        // this is skipped, and the derived game has to switch the colliders itself.
        setItems(started);
    }
    currDragIndex = -1;
    currDragObject->delete_();
}

bool TrayGame::isCopyAt(const Object& place) const {
    // Depth is ignored and the edge counts: with `precision` 50, a copy that is off by (30, 40) is
    // just near enough.
    return distance(currDragObject->object().xy(), place.xy()) <= precision;
}

void TrayGame::useUpCopy() {
    // Only hidden, since the copy still flies back and `onGoBackComplete` deletes it there.
    currDragObject->SetAlpha(0);
    currDragIndex = -1;
}

// Answers

void TrayGame::startRating(Ref<ProgressBar> livesBar) {
    lives = livesBar;
    if (lives) lives->Init(failCountMax, failCountMax);
    rating.start(failCountMax);
}

float TrayGame::playNext(Randomizer& bag, const std::vector<Asset<AudioClip>>& clips, float usualDelay) {
    const Asset<AudioClip> clip = bag.pick(clips);
    playAudio(clip);
    return clip ? clip->length : usualDelay;
}

bool TrayGame::survivesMistake(float delay) {
    rating.addMistake();
    if (lives) lives->SetCount(std::max(rating.left(), 0));
    if (interFace) interFace->SetStars(currStars());
    if (rating.left() > 0) return true;
    // Set before the delay, so that nothing can be picked up while the failure is pending.
    started = false;
    GameFail(delay);
    return false;
}

void TrayGame::GameFail(float delay) {
    // The call without arguments is the base class's; the using declaration keeps this overload
    // from hiding it.
    after(delay, [this] { GameFail(); });
}

void TrayGame::winByMistakes() {
    GameWin(currStars(), "mistakes", rating.mistakes());
}
