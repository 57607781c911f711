#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/Game.h"

class ObjectBallistic;
class ProgressBar;

/// What the two throwing games share: a series of items that fly one at a time, and the count of hits and
/// misses.
class ThrowingGame : public Game {
public:
    std::vector<Asset<AudioClip>> audioOnThrow;
    /// These two are sent when the counters and the next item, or the end, have been dealt with.
    std::string onHitMessage;
    std::string onMissMessage;
    /// Looked up anew for each throw, among the active objects.
    std::string targetName;
    /// The misses that are allowed.
    int maxFailCount = 3;
    /// Its children are the items' templates, thrown in the order of the numbers in their names.
    std::string itemProtoSetName;
    float catapultMaxSpeed = 100;
    /// Counts from the game's object.
    float floorY = 0;
    float g = 9.8f;
    std::vector<std::string> progressBarNames;

    void describe(Fields& fields) override;

    /// Whether at most one throw is left.
    bool checkFinish() const { return throwsMade() >= itemCount() - 1; }

    float calcY(Vec3 startPos, float x, Vec3 v) const;
    Vec3 calcPos(Vec3 startPos, Vec3 v, float t) const;
    /// How far away the path comes down to `floorY` above its start; 0 when it never does.
    float calcMaxDist(Vec3 v) const;

    bool isItemWaiting() const { return throwItem && !flying; }
    Ref<Object> flyingItem() const { return flying ? throwItem : nullptr; }
    Ref<Object> target() const;

protected:
    /// Begins the series anew, also on `messageToStart`.
    virtual void Restart();
    virtual void onTarget(int id);
    virtual void onFloor();

    // One of these follows every throw.
    virtual void onNextItem() = 0;
    virtual void onSeriesFinished() = 0;
    virtual void onSeriesFailed() = 0;

    void initItemsSet();
    void findProgressBars();
    /// Has the next item wait there, in place of the last.
    void addThrowItem(Ref<Object> place);
    /// Sends the waiting item off from the catapult. Empty when none waits, or there is nothing to throw at.
    Ref<ObjectBallistic> launch(Vec3 velocity);
    void clearTrace();

    int itemCount() const { return static_cast<int>(itemProtos.size()); }
    int missCount() const { return failCount; }

    Ref<Object> catapult;
    std::vector<Ref<Object>> trace;
    std::vector<Ref<ProgressBar>> progressBars;

private:
    void CatchMessage_This(std::string_view message) override;

    int throwsMade() const { return okCount + failCount; }
    /// A clone of template `n`; empty when there is no such.
    Ref<Object> getThrowItem(int n);
    void onThrowComplete(int dOk, int dFail);
    void setProgressCross(int n);
    void setProgressCount(int count);
    void addProgress(Ref<Object> obj);

    std::vector<Ref<Object>> itemProtos;
    Ref<Object> throwItem;
    bool flying = false;
    int okCount = 0;
    int failCount = 0;
    Randomizer audioOnThrowRandom;
};
