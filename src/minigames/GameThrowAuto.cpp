/*
 * Plays a series in which randomly picked launchers throw by themselves. `Restart` leads through
 * the base class to `Prepare`, which loads a launcher and starts its clip; the end of the clip
 * calls `ThrowItem`. The flight then reports a hit or a miss, and the base class counts it and
 * either calls `Prepare` again or ends the game.
 */
#include "minigames/GameThrowAuto.h"

#include "behaviours/AnimationPlayers.h"
#include "behaviours/Ballistics.h"
#include "behaviours/Rotations.h"
#include "sprites/ProgressBar.h"

namespace {

constexpr float SPIN_SECONDS = 4;
constexpr float SPIN_TURNS = 5;

}  // namespace

void GameThrowAuto::describe(Fields& fields) {
    ThrowingGame::describe(fields);
    fields.add("audioOnTarget", audioOnTarget);
    fields.add("audioOnLost", audioOnLost);
    fields.add("launcherNames", launcherNames);
    fields.add("catapultMinSpeed", catapultMinSpeed);
    fields.add("catapultMinAngle", catapultMinAngle);
    fields.add("catapultMaxAngle", catapultMaxAngle);
    fields.add("targetRadius", targetRadius);
}

void GameThrowAuto::Init() {
    Log::debug("INIT");
    initItemsSet();
    for (const std::string& name : launcherNames) {
        if (const Ref<Object> launcher = requireObject(name)) launchers.push_back(launcher);
    }
    findProgressBars();
    // Needs the item count, so `initItemsSet` has to run before this.
    for (const Ref<ProgressBar>& bar : progressBars) bar->Init(itemCount(), 0);
    catapult = findWithNameDeep(catapultName);
    rating.start(maxFailCount);
}

void GameThrowAuto::StartGame() {
    Log::debug("StartGame");
    // Has to be raised before `Restart`, which hands it to the rating, so that the stars and the
    // base class's limit use the same number.
    maxFailCount += MistakeRating::extraAfterFails();
    ThrowingGame::StartGame();
    Restart();
}

void GameThrowAuto::Restart() {
    Log::debug("--- GAME RESTART --");
    rating.start(maxFailCount);
    ThrowingGame::Restart();
}

void GameThrowAuto::Prepare() {
    Log::debug("-- GAME PREPARE --");
    if (!require(launchers, "launcherNames")) return;
    Object& launcher = getRandomLauncher();
    catapult = launcher.find(catapultName);
    const Ref<Object> place = launcher.find(itemPlaceName);
    if (!require(catapult, catapultName) || !require(place, itemPlaceName)) return;
    addThrowItem(place);

    // After a restart another launcher may still be winding up, and must not throw this one's item.
    if (windUp) windUp->onFinishAction = nullptr;
    windUp = launcher.getOrAdd<ObjectAnimator>();
    // Set only after the catapult has been found, because `throwVelocity` uses it without a check.
    windUp->onFinishAction = [this] { ThrowItem(); };
    windUp->startPlay();
    Log::debug("{}", launcher.name);
}

Vec3 GameThrowAuto::throwVelocity() const {
    Vec2 direction = directionOf(dice().between(catapultMinAngle, catapultMaxAngle));
    // Launchers right of the middle throw to the left. A direction of (0.8, 0.6) at speed 60 gives
    // (48, 36), or (-48, 36) when the catapult stands at x = 200.
    if (catapult->position().x > 0) direction.x = -direction.x;
    return {direction * dice().between(catapultMinSpeed, catapultMaxSpeed), 0};
}

void GameThrowAuto::ThrowItem() {
    Log::debug("--- GAME THROW ---");
    const Ref<ObjectBallistic> flight = launch(throwVelocity());
    if (!flight) return;
    flight->g = g;
    flight->targetRadius = targetRadius;

    ObjectRotate& spin = flight->object().add<ObjectRotate>();
    spin.loop = true;
    spin.rotationTime = SPIN_SECONDS;
    spin.rotationNumber = SPIN_TURNS;
    spin.activateOnTap();
}

void GameThrowAuto::onTarget(int id) {
    playAudio(randomTargetAudio.pick(audioOnTarget));
    ThrowingGame::onTarget(id);
}

void GameThrowAuto::onFloor() {
    playAudio(randomLostAudio.pick(audioOnLost));
    // Must come before the base call, which may end the series at once and ask for the stars.
    rating.addMistake();
    ThrowingGame::onFloor();
}
