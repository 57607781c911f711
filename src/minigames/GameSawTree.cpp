/*
 * Turns swipes into saw strokes and adds them up until the tree is sawn through. A touch on the
 * worker starts the hold; each update then takes the finger's way since the last one, moves the
 * worker's clip by it and adds to `countRate`, which also sets the reactors' clips. When that
 * reaches 1 the reactors switch to their final clip, and later updates wait for those to end
 * before the one win.
 */
#include "minigames/GameSawTree.h"

#include <algorithm>

#include "behaviours/AnimationPlayers.h"
#include "behaviours/Weather.h"

namespace {

constexpr int WORK_CLIP = 0;
constexpr int FINAL_CLIP = 1;
constexpr float STROKES_PER_COUNT = 2;

}  // namespace

void GameSawTree::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("workerName", workerName);
    fields.add("reactorsNames", reactorsNames);
    fields.add("slideToSaw", slideToSaw);
    fields.add("countMax", countMax);
    fields.add("workSounds", workSounds);
    fields.add("opilkiName", opilkiName);
}

void GameSawTree::Init() {
    require(workSounds, "workSounds");
    require(reactorsNames, "reactorsNames");
    opilki = requireComponent<ObjectParticle>(opilkiName);
    for (const std::string& name : reactorsNames) {
        const Ref<ObjectAnimationPlayer> reactor = requireComponent<ObjectAnimationPlayer>(name);
        if (!reactor) continue;
        reactor->Play(WORK_CLIP);
        reactor->SetAnimationSpeed(0);
        reactors.push_back(reactor);
    }

    worker = requireComponent<Animation>(workerName);
    if (!worker) return;
    worker->setSpeed(0);
    worker->play();
    worker->object().getOrAdd<TouchObject>().onTouchActionExternId = [this](int id) { onWorkerTouch(id); };
}

void GameSawTree::Update_This() {
    if (!isSawnThrough()) return followFinger();
    if (finished) return;
    setSawdust(false);
    winAfterReactors();
}

void GameSawTree::onPauseStart() {
    Game::onPauseStart();
    // Forgets the last point, so that the finger's way during the pause is not taken for a stroke.
    letGo();
}

void GameSawTree::onWorkerTouch(int /*id*/) {
    // A further touch during the hold must not replace the point, or the way since the last update
    // would be lost.
    if (!lastTouchPos) lastTouchPos = TouchObject::getTouchPoint();
}

void GameSawTree::followFinger() {
    if (!TouchObject::isGlobalTouch() || !isOpen()) return letGo();
    if (!lastTouchPos || !worker) return;
    const Vec2 point = TouchObject::getTouchPoint();
    const Vec2 way = point - *std::exchange(lastTouchPos, point);
    // The length includes the vertical part, but x alone gives the direction: a way of (-30, 40)
    // gives -50 / 300, about -0.17.
    updateWorkAnimation(divideOr(length(way), slideToSaw) * signOf(way.x));
}

void GameSawTree::letGo() {
    lastTouchPos.reset();
    setSawdust(false);
}

void GameSawTree::updateWorkAnimation(float rate) {
    setSawdust(rate != 0);
    const float stroke = divideOr(worker->time(), worker->length());
    // Moves that begin at either end of the clip do not count, so pushing on against an end adds
    // nothing. With `countMax` 20, a rate of 0.2 adds 0.2 / 20 / 2 = 0.005, and the counted moves
    // have to add up to 40 strokes.
    if (stroke > 0 && stroke < 1) countRate += std::abs(divideOr(rate, countMax, 1)) / STROKES_PER_COUNT;
    setAnimationState(*worker, stroke + rate);

    for (const Ref<ObjectAnimationPlayer>& reactor : reactors) {
        if (!reactor) continue;
        if (isSawnThrough()) {
            reactor->Play(FINAL_CLIP);
        } else {
            setAnimationState(reactor->object().getOrAdd<Animation>(), countRate);
        }
    }
    if (!isSawnThrough() && rate != 0) soundStroke(rate);
}

void GameSawTree::setAnimationState(Animation& anim, float rate) {
    anim.setTime(anim.length() * std::clamp(rate, 0.0f, 1.0f));
}

void GameSawTree::soundStroke(float rate) {
    // The first stroke sounds, and then each turn. `rateLast` outlives a release, so going on in
    // the same direction stays silent.
    if (workSounds.empty() || (rateLast != 0 && signOf(rate) == signOf(rateLast))) return;
    rateLast = rate;
    playAudio(workSounds[countWorkSound]);
    countWorkSound = (countWorkSound + 1) % workSounds.size();
}

void GameSawTree::setSawdust(bool flying) {
    if (opilki) flying ? opilki->StartParticles() : opilki->StopParticles();
}

void GameSawTree::winAfterReactors() {
    for (const Ref<ObjectAnimationPlayer>& reactor : reactors) {
        if (reactor && reactor->IsPlaying()) return Log::debug("{} is playing", reactor->object().name);
    }
    finished = true;
    GameWin();
}
