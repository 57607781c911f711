/*
 * Runs a game in which the runner keeps its x and only changes lanes, while four stretches of
 * ground slide to the left. After each slide the leftmost stretch is dropped, a random one is
 * added at the right, items and obstacles are looked up anew by tag, and the next slide starts at
 * a speed set by the items collected. Updates test the runner against both lists and take at most
 * one contact each. Collecting enough items or using up the mistakes leads to `gameOver`; a win or
 * failure, the clock's included, stops the motion through `stopRun`.
 */
#include "minigames/GameRunHarvest.h"

#include <algorithm>
#include <cmath>

#include "behaviours/AnimationPlayers.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "scenes/Menu.h"
#include "sprites/ProgressBar.h"

namespace {

constexpr int RUN_CLIP = 0;
constexpr int STUMBLE_CLIP = 1;
constexpr size_t SEG_COUNT = 4;
/// So many are laid from the first template.
constexpr size_t OPENING_SEGS = 2;
constexpr float ITEM_RISE = 300;
constexpr float VANISH_SECONDS = 0.5f;

// Chooses between rating by the clock and rating by mistakes. Without a current level there is no
// limit.
bool hasTimeLimit() {
    return Game::GetCurrLevel() && Game::GetCurrLevel()->timeCooper > 0;
}

// Compares neighbours only, which is enough for lanes listed from the lowest up. Heights of 0, 120
// and 200 give 80. Fewer than two lanes would give infinity, but `findParts` turns those away.
float smallestGap(const std::vector<Vec3>& lanes) {
    float gap = INFINITY;
    for (size_t i = 1; i < lanes.size(); ++i) gap = std::min(gap, std::abs(lanes[i].y - lanes[i - 1].y));
    return gap;
}

}  // namespace

void GameRunHarvest::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("onObstacleMessage", onObstacleMessage);
    fields.add("ways", ways);
    fields.add("itemsTag", itemsTag);
    fields.add("itemRadius", itemRadius);
    fields.add("obstaclesTag", obstaclesTag);
    fields.add("obstacleRadius", obstacleRadius);
    fields.add("walkerName", walkerName);
    fields.add("walkerScaleFar", walkerScaleFar);
    fields.add("walkerMoveTime", walkerMoveTime);
    fields.add("walkerSpeedRateMin", walkerSpeedRateMin);
    fields.add("walkerSpeedRateMax", walkerSpeedRateMax);
    fields.add("segsContainerName", segsContainerName);
    fields.add("segsDist", segsDist);
    fields.add("segsSpeedMin", segsSpeedMin);
    fields.add("segsSpeedMax", segsSpeedMax);
    fields.add("onItemAudios", onItemAudios);
    fields.add("onObstacleAudios", onObstacleAudios);
    fields.add("itemsCountMax", itemsCountMax);
    fields.add("failCountMax", failCountMax);
    fields.add("progressBarName", progressBarName);
    fields.add("progressFailName", progressFailName);
    fields.operation("onUp", [this] { onUp(); });
    fields.operation("onDown", [this] { onDown(); });
}

void GameRunHarvest::Init() {
    if (!findParts()) return;
    waysDist = smallestGap(ways);
    // Read before `setWalker` changes it, since the scale on every lane is worked out from it.
    walkerScaleBase = walker->object().localScale();
    currNWay = getNearestNWay();
    setWalker(currNWay);
    for (const Ref<Object>& proto : segsProto) proto->setActive(false);
    refreshSegs();
    initProgress();
    Menu::attachTapAction(object(), "button-up", [this] { onUp(); });
    Menu::attachTapAction(object(), "button-down", [this] { onDown(); });
    // The clock ends a level without `gameOver`.
    onGameEvent.subscribe(*this, [this](GameEventType event) {
        if (event == GameEventType::GameWin || event == GameEventType::GameFail) stopRun();
    });
}

bool GameRunHarvest::findParts() {
    segsProto = GetChilds(object(), segsContainerName);
    if (!require(laneCount() >= 2, "ways") || !require(segsProto, segsContainerName)) return false;
    // Fetched last, so `walker` is set only when the other parts are there. Start, update and lane
    // changes all test it.
    walker = requireComponent<ObjectAnimationPlayer>(walkerName);
    return bool(walker);
}

void GameRunHarvest::initProgress() {
    progressBar = requireComponent<ProgressBar>(progressBarName);
    if (progressBar) progressBar->Init(itemsCountMax, 0);
    if (hasTimeLimit()) return;  // `Game` has given the ring to the clock
    progressFail = requireComponent<ProgressBar>(progressFailName);
    // Starts full and then shows the mistakes that are left.
    if (progressFail) progressFail->Init(failCountMax, failCountMax);
    rating.start(failCountMax);
}

void GameRunHarvest::StartGame() {
    Game::StartGame();
    if (!walker || !started) return;
    run();
    startSegs();
}

int GameRunHarvest::currStars() {
    return hasTimeLimit() ? Game::currStars() : rating.stars();
}

void GameRunHarvest::Update_This() {
    if (!walker || finished || !isOpen()) return;
    // Once the stumble clip has played out, the runner goes back to running.
    if (walker->GetPlayingIndex() != RUN_CLIP && !walker->IsPlaying()) run();
    // A met item ends the update, so one that completes the level cannot be followed by a stumble
    // in the same pass.
    if (collideObjs(items, [this](Object& item) { onItemCollide(item); })) return;
    collideObjs(obstacles, [this](Object& obstacle) { onObstacleCollide(obstacle); });
}

// The runner

int GameRunHarvest::getNearestNWay(float walkerY) const {
    const auto gap = [walkerY](Vec3 way) { return std::abs(way.y - walkerY); };
    return static_cast<int>(std::ranges::min_element(ways, {}, gap) - ways.begin());
}

int GameRunHarvest::getNearestNWay() const {
    return getNearestNWay(walker->object().position().y);
}

Vec3 GameRunHarvest::getWalkerPos(int nWay) const {
    return {walker->object().position().x, ways[nWay].y, ways[nWay].z};
}

Vec3 GameRunHarvest::getWalkerScale(int nWay) const {
    // The float comes first in the product, so no integer division takes place. With 0.5 and four
    // lanes the factors are 1, 0.875, 0.75 and 0.625.
    return walkerScaleBase * (1 - walkerScaleFar * nWay / laneCount());
}

void GameRunHarvest::setWalker(int nWay) {
    if (!isLane(nWay)) nWay = getNearestNWay();
    walker->object().setPosition(getWalkerPos(nWay));
    walker->object().setLocalScale(getWalkerScale(nWay));
}

void GameRunHarvest::changeLane(int step) {
    if (!walker) return;
    // Counts from the lane aimed at, not from where the runner is, so two quick taps go two lanes.
    // Beyond either end the lane stays the same.
    currNWay = std::clamp(currNWay + step, 0, laneCount() - 1);
    moveWalker(currNWay);
}

void GameRunHarvest::moveWalker(int nWay) {
    if (!isLane(nWay)) return;
    Tween::moveTo(walker->object(), getWalkerPos(nWay), walkerMoveTime).ease(Ease::Linear);
    Tween::scaleTo(walker->object(), getWalkerScale(nWay), walkerMoveTime).ease(Ease::Linear);
}

void GameRunHarvest::run() {
    walker->Play(RUN_CLIP);
    walker->SetAnimationSpeed(walkerSpeedRate);
}

// The ground

Vec3 GameRunHarvest::getSegPos(int i) const {
    // With a length of 1000 the four slots lie at -1000, 0, 1000 and 2000.
    return X_AXIS * segsDist * static_cast<float>(i - 1);
}

void GameRunHarvest::addSeg(Object& proto) {
    const Vec3 position = getSegPos(static_cast<int>(segs.size()));
    Object& seg = proto.clone(position, segsProto.front()->rotation(), proto.parent());
    seg.setActive(true);
    segs.emplace_back(seg);
}

void GameRunHarvest::refreshSegs() {
    // There are none yet on the call from `Init`. Later, the slide has left the other three in
    // slots 0 to 2, so the new one fits at slot 3.
    if (!segs.empty()) {
        Delete(segs.front());
        segs.pop_front();
    }
    while (segs.size() < OPENING_SEGS) addSeg(*segsProto.front());
    while (segs.size() < SEG_COUNT) addSeg(*rndSegs.pick(segsProto));
    items = scene().findAllWithTag(itemsTag);
    obstacles = scene().findAllWithTag(obstaclesTag);
}

void GameRunHarvest::startSegs() {
    const float rate = divideOr(itemsCount, itemsCountMax);
    // With the default speeds and half the items, this is 300, and a slide of 1000 lasts about 3.3
    // seconds. Items taken during a slide count from the next one on.
    const float speed = std::lerp(segsSpeedMin, segsSpeedMax, rate);
    if (!require(speed > 0, "segsSpeedMin")) return;
    startSegs(segsDist / speed);
    walkerSpeedRate = std::lerp(walkerSpeedRateMin, walkerSpeedRateMax, rate);
    // A stumble keeps its own pace; `run` applies the new rate after it.
    if (walker->GetPlayingIndex() == RUN_CLIP) walker->SetAnimationSpeed(walkerSpeedRate);
}

void GameRunHarvest::startSegs(float time) {
    Tween last;
    for (int i = 0; i < std::ssize(segs); ++i) {
        last = Tween::moveTo(*segs[i], getSegPos(i - 1), time).ease(Ease::Linear);
    }
    // All slides last equally long, so the end of the last one stands for all.
    last.then(*this, [this] { updateSegs(); });
}

void GameRunHarvest::updateSegs() {
    if (!started || finished) return;
    refreshSegs();
    startSegs();
}

// Contacts

bool GameRunHarvest::collideObjs(Things& things, const std::function<void(Object&)>& onCollide) {
    const Vec3 runner = walker->object().position();
    // Half the smallest lane gap keeps a runner between two lanes from touching both: a gap of 80
    // allows less than 40.
    const auto met = std::ranges::find_if(things, [&](const Ref<Object>& thing) {
        return thing && std::abs(thing->position().y - runner.y) < waysDist / 2 &&
               distance(thing->position(), runner) < itemRadius;
    });
    if (met == things.end()) return false;
    // The emptied slot keeps the thing from being met again while it fades.
    const Ref<Object> thing = std::exchange(*met, nullptr);
    thing->tag.clear();  // or the next refresh would find it again
    onCollide(*thing);
    return true;
}

void GameRunHarvest::onItemCollide(Object& obj) {
    ++itemsCount;
    Tween::moveTo(obj, obj.position() + Y_AXIS * ITEM_RISE, VANISH_SECONDS).ease(Ease::Linear);
    Tween::fadeTo(obj, 0, VANISH_SECONDS).ease(Ease::Linear);
    if (progressBar) progressBar->SetCount(itemsCount);
    itemsCount < itemsCountMax ? playAudio(rndItemAudios.pick(onItemAudios)) : gameOver();
}

void GameRunHarvest::onObstacleCollide(Object& obj) {
    Tween::fadeTo(obj, 0, VANISH_SECONDS).ease(Ease::Linear);
    if (!hasTimeLimit()) {
        rating.addMistake();
        if (progressFail) progressFail->SetCount(rating.left());
        if (interFace) interFace->SetStars(currStars());
    }
    SendMessage(onObstacleMessage);
    if (!alive()) return;
    hasTimeLimit() || rating.left() > 0 ? playAudio(rndObstacleAudios.pick(onObstacleAudios)) : gameOver();
    if (walker) walker->Play(STUMBLE_CLIP);
}

void GameRunHarvest::gameOver() {
    // Reached with all items collected or with no mistakes left, so the count of items has to tell
    // the two apart.
    const int stars = currStars();
    // The rating alone would still give stars at a limit of one.
    if (stars == 0 || itemsCount < itemsCountMax) return GameFail();
    hasTimeLimit() ? GameWin() : GameWin(stars, "mistakes", rating.mistakes());
}

void GameRunHarvest::stopRun() {
    // `walker` is set here, because `Init` subscribes only after finding it.
    walker->Stop();
    for (const Ref<Object>& seg : segs) Tween::stop(*seg);
}
