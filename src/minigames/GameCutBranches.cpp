/*
 * Scrolls a trunk of cloned segments past a worker in a chain of tween steps and cuts marked
 * branches as they come level with the worker. startTreeSegs moves the segments on by one place.
 * When the front one arrives, restartTreeSegs drops it, adds another while the trunk lasts and
 * starts the next step, until endTrunk rates the cuts. Taps fill branchToCutList, from which
 * Update_This picks the nearest as branchToCut; the walk to it ends in cutBranch. segCount
 * advances with each step and sets both the speed and the number of new branches.
 */
#include "minigames/GameCutBranches.h"

#include <algorithm>

#include "behaviours/Explosions.h"
#include "platform/animation/Animation.h"
#include "platform/tween/Tween.h"
#include "sprites/ProgressBar.h"

namespace {

constexpr int SILVER_PERCENT = 90;
constexpr int COOPER_PERCENT = 75;
/// What one segment counts on the length bar.
constexpr int BAR_STEP = 10;
constexpr Vec3 CROSS_OFFSET{0, 0, -0.5f};
/// Of a branch that the worker has left for a nearer one.
constexpr float PUT_OFF_ALPHA = 0.5f;
constexpr float PIECE_SECONDS = 1;

// Adding 99 lifts a remainder to the next whole cut: 75 percent of 10 gives (750 + 99) / 100 = 8,
// while 75 percent of 20 stays at 15.
int percentRoundedUp(int whole, int percent) {
    return (whole * percent + 99) / 100;
}

// The branch must carry its cross, which is its first child because the template's branches have
// no children of their own.
void removeCross(Object& branch) {
    ObjBase::Delete(branch.child(0));
}

}  // namespace

void GameCutBranches::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("treeSegName", treeSegName);
    fields.add("treeSegDist", treeSegDist);
    fields.add("treeSegCount", treeSegCount);
    fields.add("treeSegCountMax", treeSegCountMax);
    fields.add("speedMin", speedMin);
    fields.add("speedMax", speedMax);
    fields.add("bodyWalkerName", bodyWalkerName);
    fields.add("onWalkAudio", onWalkAudio);
    fields.add("bodyCutterName", bodyCutterName);
    fields.add("onCutAudios", onCutAudios);
    fields.add("walkerSpeedRate", walkerSpeedRate);
    fields.add("branchPieceName", branchPieceName);
    fields.add("branchPieceNFrom", branchPieceNFrom);
    fields.add("branchPieceNTo", branchPieceNTo);
    fields.add("branchPieceCount", branchPieceCount);
    fields.add("branchPieceSpeed", branchPieceSpeed);
    fields.add("progressLenName", progressLenName);
    fields.add("targetProto", targetProto);
}

void GameCutBranches::Init() {
    if (!findParts()) return;
    treeSegProto->setActive(false);
    // Has to be known before the first segment is made and the gold count is taken, since
    // getBranchesCount scales by it.
    branchCountMax = treeSegProto->childCount();
    // The loop counts in the member itself and leaves it at treeSegCount, the value at which
    // getSpeed gives exactly speedMin.
    for (segCount = 0; segCount < treeSegCount; ++segCount) {
        treeSegs.emplace_back(
            createTreeSeg(treeSegDist * static_cast<float>(segCount), getBranchesCount(segCount)));
    }

    branchCountGold = getGoldCount();
    if (interFace) {
        interFace->InitStars(getCooperCount(), getSilverCount(), branchCountGold);
        interFace->SetProgressCircle(branchCountGold, 0);
        interFace->SetStars(0);
    }
    progressLen = requireComponent<ProgressBar>(progressLenName);
    if (progressLen) progressLen->Init(treeSegCountMax * BAR_STEP, treeSegCountMax * BAR_STEP);
    Log::debug("cooper={} silver={} gold={}", getCooperCount(), getSilverCount(), branchCountGold);
}

// A lack of onCutAudios does not stop the level, since that result is not used. speedMin must not
// be zero because startTreeSegs divides by its length.
bool GameCutBranches::findParts() {
    require(onCutAudios, "onCutAudios");
    walker = requireComponent<Animation>(bodyWalkerName);
    cutter = requireComponent<Animation>(bodyCutterName);
    if (require(treeSegName, "treeSegName")) treeSegProto = requireObject(treeSegName);
    return walker && cutter && treeSegProto && require(targetProto, "targetProto") &&
           require(treeSegDist != Vec3(0), "treeSegDist") && require(speedMin != Vec2(0), "speedMin");
}

void GameCutBranches::StartGame() {
    Game::StartGame();
    if (!alive() || treeSegs.empty()) return;
    walker->play();
    startTreeSegs();
}

void GameCutBranches::Update_This() {
    if (!branchToCutList.empty()) {
        // Comes first because it drops the Refs of branches that went with their segment; the
        // search for the nearest one dereferences all that are left.
        removeBackBranches();
        updateBranchToCut();
    }
    if (branchToCut) updateCutAnimation();
}

void GameCutBranches::onPauseEnd() {
    Game::onPauseEnd();
    if (std::exchange(stepAwaitsPauseEnd, false)) restartTreeSegs();
}

// The rating

int GameCutBranches::getBranchesCount(int segNumber) const {
    if (segNumber <= 0 || segNumber > treeSegCountMax) return 0;
    // Grows in proportion to the number, but is at least 1. With a length of 50 and 4 places,
    // segment 1 gets 0.08, which rounds to 0 and is lifted to 1; segment 25 gets 2 and segment 50
    // gets 4.
    return std::max(1, roundToInt(static_cast<double>(segNumber * branchCountMax) / treeSegCountMax));
}

int GameCutBranches::getGoldCount() const {
    int sum = 0;
    for (int segNumber = 0; segNumber < treeSegCountMax; ++segNumber) sum += getBranchesCount(segNumber);
    return sum;
}

int GameCutBranches::getSilverCount() const {
    return percentRoundedUp(getGoldCount(), SILVER_PERCENT);
}

int GameCutBranches::getCooperCount() const {
    return percentRoundedUp(getGoldCount(), COOPER_PERCENT);
}

int GameCutBranches::currStars() {
    if (branchCount >= branchCountGold) return 3;
    if (branchCount >= getSilverCount()) return 2;
    return branchCount >= getCooperCount() ? 1 : 0;
}

// The trunk

Object& GameCutBranches::createTreeSeg(Vec3 posLocal, int countBranches) {
    Object& segment = treeSegProto->clone(treeSegProto->parent());
    segment.setLocalPosition(segment.localPosition() + posLocal);
    segment.setActive(true);

    const std::vector<Ref<Object>> places = segment.children();
    // One Randomizer serves all picks for this segment, as the count comes out right only if no
    // place is picked twice. With 4 places and 1 branch to show, 3 are hidden.
    Randomizer toHide;
    for (int shown = segment.childCount(); shown > countBranches; --shown)
        toHide.pick(places)->setActive(false);
    for (const Ref<Object>& place : places) {
        place->getOrAdd<TouchObject>().onTapActionExternId = [this](int id) { onTapBranch(id); };
        branchTotalList.push_back(place);
    }
    return segment;
}

// The share is 0 in the first step and grows by 1 / treeSegCountMax with each further one. With 3
// segments at a time, a length of 50 and speeds of 100 and 200, segCount 28 gives 25 / 50 and so
// 150.
Vec2 GameCutBranches::getSpeed(int segNumber) const {
    return speedMin +
           (speedMax - speedMin) * std::min(1.0f, divideOr(segNumber - treeSegCount, treeSegCountMax));
}

// Moves each segment to the place of the one before it, in the time that the present speed needs,
// so the speed changes only between steps. The front tween alone has a callback, which makes a
// step end once.
void GameCutBranches::startTreeSegs() {
    const float seconds = secondsToScroll(length(treeSegDist));
    for (int i = 0; i < std::ssize(treeSegs); ++i) {
        // The front segment ends a step before the others have made its last move, so each is put in its
        // place.
        const Vec3 start = treeSegProto->localPosition() + treeSegDist * static_cast<float>(i);
        treeSegs[i]->setLocalPosition(start);
        const Tween step = Tween::moveLocalTo(*treeSegs[i], start - treeSegDist, seconds).ease(Ease::Linear);
        if (i == 0) step.then(*this, [this] { restartTreeSegs(); });
    }
    SetAnimationSpeed(walker, length(getSpeed()) / length(speedMin) * walkerSpeedRate);
    // A full run has treeSegCountMax steps, which together empty the bar that Init filled.
    if (progressLen) progressLen->AddCount(-BAR_STEP, seconds);
}

void GameCutBranches::restartTreeSegs() {
    if (finished) return;
    // A step that ends during a pause changes nothing yet; onPauseEnd calls this method again.
    stepAwaitsPauseEnd = IsPaused();
    if (stepAwaitsPauseEnd) return;

    Delete(treeSegs.front());
    treeSegs.erase(treeSegs.begin());
    // The deleted segment took its branches along, and their Refs are empty now.
    std::erase_if(branchTotalList, std::logical_not());
    ++segCount;
    // With 3 segments at a time and a length of 50, number 50 is the last one made, but the steps
    // go on until segCount is 53. The remaining segments thus move out without being replaced.
    if (segCount < treeSegCountMax + treeSegCount / 2) {
        const Vec3 lastPlace = treeSegDist * static_cast<float>(treeSegCount - 1);
        treeSegs.emplace_back(createTreeSeg(lastPlace, getBranchesCount(segCount)));
    }
    // A trunk of very few segments runs out before its last step.
    segCount < treeSegCountFinish() && !treeSegs.empty() ? startTreeSegs() : endTrunk();
}

void GameCutBranches::endTrunk() {
    Log::debug("branchCount={} gold={}", branchCount, branchCountGold);
    walker->stop();
    const int stars = currStars();
    // The gold count leaves out the segment numbered treeSegCountMax, whose branches can be cut
    // too, so the difference may be negative and is held at 0.
    stars > 0 ? GameWin(stars, "missed", std::max(0, branchCountGold - branchCount)) : GameFail();
}

// The branches

bool GameCutBranches::isMarked(const Object& branch) const {
    const auto isIt = [&](const Ref<Object>& each) { return each.get() == &branch; };
    // branchToCut needs its own test, as it leaves the list when the worker heads for it.
    return isIt(branchToCut) || std::ranges::any_of(branchToCutList, isIt);
}

bool GameCutBranches::hasPassed(const Object& branch) const {
    return getBranchLocalPosition(branch).x > walker->object().localPosition().x;
}

// Takes the Ref by value, since a caller may pass an element of branches(), which the first erase
// would change under a reference.
void GameCutBranches::deleteBranch(Ref<Object> branch) {
    std::erase(branchTotalList, branch);
    std::erase(branchToCutList, branch);
    Delete(branch);
}

void GameCutBranches::onTapBranch(int id) {
    const Ref<Object> branch = findObjectById(branchTotalList, id);
    // A marked branch takes no second cross, because removeCross would delete only one of them.
    if (!branch || isMarked(*branch)) return;
    branchToCutList.push_back(branch);
    addTargetCross(*branch);
}

void GameCutBranches::addTargetCross(Object& branch) {
    targetProto->clone(branch.position() + CROSS_OFFSET, branch.rotation(), branch).setActive(true);
}

// Gives the place in the space that the worker shares with the segments, so the two can be
// compared directly. The plain sum holds only for segments that are neither turned nor scaled.
Vec3 GameCutBranches::getBranchLocalPosition(const Object& branch) {
    return branch.parent()->localPosition() + branch.localPosition();
}

int GameCutBranches::getNearestBranchIndex(Vec3 position) const {
    const auto wayTo = [&](int i) { return distance(branchToCutList[i]->xy(), Vec2(position)); };
    int nearest = -1;
    for (int i = 0; i < std::ssize(branchToCutList); ++i) {
        // On a tie the branch later in the list wins.
        if (nearest < 0 || wayTo(i) <= wayTo(nearest)) nearest = i;
    }
    return nearest;
}

void GameCutBranches::removeBackBranches() {
    std::erase_if(branchToCutList, [this](const Ref<Object>& branch) {
        if (branch && !hasPassed(*branch)) return false;
        if (branch) removeCross(*branch);
        return true;
    });
}

// The worker

void GameCutBranches::updateBranchToCut() {
    const Object& worker = walker->object();
    const int index = getNearestBranchIndex(worker.position());
    if (index < 0) return;
    // A copy, because the list may reallocate in the push_back below and loses this element in the
    // erase.
    const Ref<Object> nearest = branchToCutList[index];

    if (branchToCut) {
        const float newWay = distance(nearest->xy(), worker.xy());
        const float oldWay = distance(branchToCut->xy(), worker.xy());
        // Only a strictly nearer branch takes the worker off its way, so equal distances cause no
        // switching to and fro.
        if (newWay >= oldWay) return;
        const Vec2 newPlace = nearest->localXY(), oldPlace = branchToCut->localXY();
        Log::debug("{} vs {} ({}, {}) ({}, {})", newWay, oldWay, newPlace.x, newPlace.y, oldPlace.x,
                   oldPlace.y);
        Tween::stop(*branchToCut);
        branchToCutList.push_back(branchToCut);
        startCutAnimation(*nearest);
        SetAlpha(branchToCut, PUT_OFF_ALPHA);
    }
    branchToCut = nearest;
    walkerGoToBranch(*nearest);
    // The put-off branch was appended at the end, so the index still fits.
    branchToCutList.erase(branchToCutList.begin() + index);
    SetAlpha(nearest, 1);
}

// The worker changes only its height, while the trunk brings the branch. The tween lasts as long
// as the branch needs to arrive: 300 away at a speed of 100 gives 3 seconds, after which cutBranch
// runs.
void GameCutBranches::walkerGoToBranch(const Object& branch) {
    const Vec3 from = walker->object().localPosition();
    const Vec3 place = getBranchLocalPosition(branch);
    const float seconds = secondsToScroll(std::hypot(place.x - from.x, place.z - from.z));
    Tween::moveLocalTo(walker->object(), {from.x, place.y, from.z}, seconds)
        .ease(Ease::Linear)
        .then(*this, [this] { cutBranch(); });
    playAudio(onWalkAudio);
}

void GameCutBranches::startCutAnimation(Object& branch) {
    const float way = std::abs(walker->object().localPosition().x - getBranchLocalPosition(branch).x);
    const float seconds = secondsToScroll(way);
    // A swing starts only when the branch is at most one clip length away in time. With a clip of
    // 1 second and a speed of 100, a branch at 150 is still too far; at 98 the clip is given 0.98
    // seconds, to end as the branch arrives.
    if (seconds <= 0 || seconds > cutter->length()) return;
    PlayAnimation(cutter, cutter->clip(), seconds);
    playAudio(rndCutAudio.pick(onCutAudios));
    branchJustCut = branch;
}

void GameCutBranches::updateCutAnimation() {
    // Runs each frame while there is a target; branchJustCut keeps a finished swing from being
    // repeated for the same branch.
    if (!cutter->isPlaying() && branchToCut != branchJustCut) startCutAnimation(*branchToCut);
}

void GameCutBranches::cutBranch() {
    // Emptied at once, so that the next update can choose another target. It is empty already if
    // the branch was deleted during the walk.
    const Ref<Object> branch = std::exchange(branchToCut, nullptr);
    if (!branch) return;
    // Off this list, the branch can no longer be found by a tap.
    std::erase(branchTotalList, branch);
    removeCross(*branch);

    auto& burst = branch->add<ObjectExplosionSprite>();
    burst.pieceName = branchPieceName;
    burst.pieceNFrom = branchPieceNFrom;
    burst.pieceNTo = branchPieceNTo;
    burst.pieceLifeTime = PIECE_SECONDS;
    burst.pieceNumber = branchPieceCount;
    burst.pieceSpeed = branchPieceSpeed;
    burst.Explode();

    ++branchCount;
    if (!interFace) return;
    interFace->SetStars(currStars());
    interFace->SetProgressCircle(branchCount);
}
