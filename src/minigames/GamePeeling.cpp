/*
 * Has the player rub layers of peel off one container after another. `startContainer` slides the
 * old container away and the new one in, and the check for completion waits until that slide ends.
 * Each layer follows the finger for itself, fades with the drag and reports through `onPeel`,
 * which drives the sound and the shavings. No call tells that a layer is gone: `Update_This`
 * counts the references in `items` that still hold an object, and at zero starts the next
 * container or wins.
 */
#include "minigames/GamePeeling.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/ProgressBar.h"
#include "sprites/SpriteTextureMap2D.h"

namespace {

/// A layer that has faded this far falls off.
constexpr float PEELED_ALPHA = 0.2f;
constexpr Vec3 SLIDE_OUT{-1500, 0, 0};
constexpr float SLIDE_SECONDS = 1;

/// The way in the world from that screen point to the finger.
Vec2 dragFrom(Vec2 screenPoint) {
    return TouchObject::getTouchPoint() - TouchObject::screenToWorld2(screenPoint);
}

}  // namespace

// GamePeelingItem

void GamePeelingItem::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("dragAngleMin", dragAngleMin);
    fields.add("dragAngleMax", dragAngleMax);
    fields.add("maxDragDist", maxDragDist);
}

void GamePeelingItem::Init(float angleMin, float angleMax, float dragDist, OnPeel callback) {
    dragAngleMin = angleMin;
    dragAngleMax = angleMax;
    maxDragDist = dragDist;
    onPeel = std::move(callback);
}

// The first frame of a touch only notes the finger's place and the layer's alpha; peeling starts
// with the next. Lifting the finger clears the start point, so a new touch goes on from the alpha
// reached so far.
void GamePeelingItem::Update_This() {
    if (!isTouched) return;
    const Vec2 finger = getTouchPointScreen();
    if (finger == NULL_VECTOR2) {
        isTouched = false;
        startTouchPointScreen = NULL_VECTOR2;
    } else if (startTouchPointScreen == NULL_VECTOR2) {
        startTouchPointScreen = finger;
        alphaLast = GetAlpha();
    } else {
        peel(dragFrom(startTouchPointScreen));
    }
}

// Alpha follows the straight distance from the start of the drag, not the path travelled, so
// moving back brings some peel back. With `maxDragDist` 50 and a layer that began at 1, a drag of
// 20 gives 0.6, and one of 45 gives 0.1, which removes the layer.
void GamePeelingItem::peel(Vec2 drag) {
    const float angle = angleOf(drag);
    if (angle < dragAngleMin || angle > dragAngleMax) return;
    const float alpha = std::max(0.0f, alphaLast - divideOr(length(drag), maxDragDist, 1));
    SetAlpha(alpha);
    // Reported before `Delete`, so that the last stroke counts too. A layer still at full alpha
    // reports nothing.
    if (alpha < 1) callIfSet(onPeel, objectId(), alpha);
    if (alpha <= PEELED_ALPHA) Delete();
}

// GamePeeling

void GamePeeling::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("containersNames", containersNames);
    fields.add("chanksNames", chanksNames);
    fields.add("dragAngleMin", dragAngleMin);
    fields.add("dragAngleMax", dragAngleMax);
    fields.add("maxDragDist", maxDragDist);
    fields.add("onPeelSound", onPeelSound);
    fields.add("onOkSound", onOkSound);
}

void GamePeeling::Init() {
    require(containersNames, "containersNames");
    require(onPeelSound, "onPeelSound");
    require(onOkSound, "onOkSound");
    for (size_t i = 0; i < containersNames.size(); ++i) {
        Log::debug("{}", containersNames[i]);
        const Ref<Object> container = requireObject(containersNames[i]);
        // A container that isn't found is left out together with its shavings, which keeps
        // `containers` and `chanks` on the same indexes.
        if (!container) continue;
        containers.push_back(container);
        const bool named = require(i < chanksNames.size(), "chanksNames");
        chanks.push_back(named ? requireComponent<AnimatedSprite>(chanksNames[i]) : nullptr);
        if (chanks.back()) chanks.back()->object().setActive(false);
    }
    progressContainer = requireComponent<ProgressBar>("PROGRESS");
    progressPeel = requireComponent<ProgressBar>("SLIDER");
    if (progressContainer) progressContainer->Init(std::ssize(containers), 1);
}

void GamePeeling::StartGame() {
    Game::StartGame();
    if (!containers.empty()) startContainer(0);
    started = false;
}

void GamePeeling::startContainer(int n) {
    Log::debug("startContainer: {} vs {}", n, containers.size());
    if (n == currContainerN) return;
    if (currContainerN >= 0) {
        // Has to run before `currContainerN` changes, since it hides the shavings of the current
        // container.
        showShavings(false);
        Object& done = *containers[currContainerN];
        Tween::moveTo(done, done.position() + SLIDE_OUT, SLIDE_SECONDS);
    }
    currContainerN = n;
    Object& container = *containers[n];
    prepareLayers(container);
    if (progressPeel) progressPeel->Init(std::ssize(items), std::ssize(items));
    if (progressContainer) progressContainer->SetCount(n + 1);
    started = false;
    // Only x and y go to the centre; the container keeps its depth.
    Tween::moveTo(container, {0, 0, container.position().z}, SLIDE_SECONDS).then(*this, [this] {
        startContainerComplete();
    });
}

void GamePeeling::prepareLayers(Object& container) {
    items = GetChilds(container, "ITEMS");
    require(items, "ITEMS of " + container.name);
    for (const Ref<Object>& layer : items) {
        Log::debug("{} -> {}", container.name, layer->name);
        layer->getOrAdd<BoxCollider>();
        layer->getOrAdd<GamePeelingItem>().Init(dragAngleMin, dragAngleMax, maxDragDist,
                                                [this](int id, float alpha) { onPeel(id, alpha); });
    }
}

// Comes again in each frame of a drag that peels, hence the check for a sound that is still
// playing. The shavings go by the finger and not by the layer, so the arguments aren't needed.
void GamePeeling::onPeel(int /*id*/, float /*r*/) {
    if (!isSounding(object())) playAudio(onPeelSound);
    showShavings(true);
    const Ref<AnimatedSprite> shavings = chanks[currContainerN];
    if (shavings && startPointScreen != TouchObject::NULL_VECTOR2) {
        const float share = std::min(1.0f, divideOr(length(dragFrom(startPointScreen)), maxDragDist, 1));
        // With frames 1 to 9 and `maxDragDist` 50, a drag of 25 gives a share of 0.5 and so frame
        // 5.
        const int frame =
            roundToInt(shavings->firstCader + share * (shavings->lastCader - shavings->firstCader));
        if (const Ref<SpriteTextureMap2D> sprite = shavings->object().get<SpriteTextureMap2D>()) {
            sprite->setPictureName(fmt::format("{}{}.png", shavings->cadersName, frame));
        }
        if (frame < shavings->lastCader) return;
    }
    // Reached when the last frame is shown or no run has begun; the next run is measured from
    // here.
    startPointScreen = TouchObject::getTouchPointScreen();
}

void GamePeeling::Update_This() {
    if (!started) return;
    if (!TouchObject::isGlobalTouch()) {
        showShavings(false);
        startPointScreen = TouchObject::NULL_VECTOR2;
    }
    if (!IsContainerComplete()) return;
    if (currContainerN + 1 < std::ssize(containers)) {
        playAudio(onOkSound);
        startContainer(currContainerN + 1);
    } else {
        showShavings(false);
        GameWin();
    }
}

// A container without layers is complete at once.
bool GamePeeling::IsContainerComplete() {
    const auto left = std::ranges::count_if(items, [](const Ref<Object>& layer) { return bool(layer); });
    if (progressPeel) progressPeel->SetCount(left);
    return left == 0;
}

void GamePeeling::showShavings(bool shown) {
    if (const Ref<AnimatedSprite> shavings = chanks[currContainerN]) shavings->object().setActive(shown);
}
