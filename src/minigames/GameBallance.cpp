#include "minigames/GameBallance.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "sprites/ProgressBar.h"

namespace {

constexpr float SHORTEST_PUSH = 3;
constexpr float LONGEST_PUSH = 10;
/// A push that is held below this tilt gives up as early as it can.
constexpr float MASTERED_ANGLE = 5;
/// The share of a push that acts on a level support.
constexpr float LEVEL_BITE = 0.5f;
constexpr float CONTROL_GAIN = 1.5f;
/// After the end it levels out to within this.
constexpr float RESTING_ANGLE = 1;

}  // namespace

void GameBallance::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("forceMax", forceMax);
    fields.add("shakeNames", shakeNames);
    fields.add("moveNames", moveNames);
    fields.add("delayTimeMin", delayTimeMin);
    fields.add("delayTimeMax", delayTimeMax);
    fields.add("maxShakeAngle", maxShakeAngle);
    fields.add("maxMoveWidth", maxMoveWidth);
    fields.add("timeCooper", timeCooper);
    fields.add("timeSilver", timeSilver);
    fields.add("timeGold", timeGold);
}

void GameBallance::Init() {
    shakeObjs = getObjs(shakeNames);
    moveObjs = getObjs(moveNames);
    const int seconds = roundToInt(timeGold);
    progressBar = requireComponent<ProgressBar>("PROGRESS");
    if (progressBar) progressBar->Init(seconds, 0);
    if (!interFace) return;
    interFace->InitStars(timeGold, timeSilver, timeCooper);
    interFace->SetProgressCircle(seconds, seconds);
}

std::vector<Ref<Object>> GameBallance::getObjs(const std::vector<std::string>& names) {
    std::vector<Ref<Object>> objs;
    for (const std::string& name : names) objs.push_back(requireObject(name));
    return objs;
}

void GameBallance::StartGame() {
    Game::StartGame();
    nextForceTime = getNextForceTime();
    for (const Ref<Object>& each : moveObjs)
        moveObjsBasePos.push_back(each ? each->localPosition() : Vec3(0));
}

int GameBallance::currStars() {
    const float time = playTime();
    if (time >= timeGold) return 3;
    if (time >= timeSilver) return 2;
    return time >= timeCooper ? 1 : 0;
}

void GameBallance::Update_This() {
    if (!started || finished) return;
    updatePush();
    tiltBy(dt() * (getAcceleratorForce() + force * (lean() + LEVEL_BITE)));
    if (std::abs(currAngle) > maxShakeAngle) return endPlay();
    showTime(playTime());
    if (playTime() >= timeGold) endPlay();
}

void GameBallance::Update_This_Always() {
    if (finished && std::abs(currAngle) > RESTING_ANGLE) tiltBy(-currAngle * dt());
}

void GameBallance::showTime(float time) {
    if (progressBar) progressBar->SetCount(time);
    if (!interFace) return;
    interFace->SetStars(currStars());
    interFace->SetProgressCircle(roundToInt(timeGold - time));
}

void GameBallance::endPlay() {
    finished = true;
    const int stars = currStars();
    stars > 0 ? GameWin(stars, playTime()) : GameFail();
}

// The forces

void GameBallance::updatePush() {
    if (force == 0 && now() > nextForceTime) {
        force = getRandomForce();
        lastForceTime = now();
        stopForceTime = now() + dice().between(SHORTEST_PUSH, LONGEST_PUSH);
    }
    const bool mastered = currAngle < MASTERED_ANGLE && since(lastForceTime) > SHORTEST_PUSH;
    if (force != 0 && (now() > stopForceTime || mastered)) {
        nextForceTime = getNextForceTime();
        force = 0;
    }
}

double GameBallance::getNextForceTime() const {
    return now() + dice().between(delayTimeMin, delayTimeMax);
}

float GameBallance::getRandomForce() {
    // Pushes grow with the stars earned, from half of the full force to all of it.
    const float strongest = forceMax * (currStars() * 0.5f / MAX_STARS + 0.5f);
    lastForce = dice().between(forceMax / 5, strongest) * signOf(lastForce);
    return lastForce;
}

Vec2 GameBallance::MouseForceCore() {
    // Not remembered, since the window may change its size in the middle of a level.
    return screen().size() / 2.0f;
}

float GameBallance::getAcceleratorForce() const {
    const float centre = MouseForceCore().x;
    const float pointer = divideOr(input().mousePosition().x - centre, centre);
    return forceMax * (input().acceleration().x + pointer) * CONTROL_GAIN;
}

// The picture

void GameBallance::tiltBy(float dangle) {
    currAngle += dangle;
    setShakersMovers(dangle, currAngle);
}

void GameBallance::setShakersMovers(float dangle, float angle) {
    for (const Ref<Object>& each : shakeObjs) {
        if (each) each->rotate(-Z_AXIS, dangle);
    }
    const Vec3 slide = X_AXIS * maxMoveWidth * divideOr(angle, maxShakeAngle);
    for (size_t i = 0; i < moveObjsBasePos.size(); ++i) {
        if (moveObjs[i]) moveObjs[i]->setLocalPosition(moveObjsBasePos[i] + slide);
    }
}
