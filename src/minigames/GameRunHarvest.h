#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "scenes/Game.h"
#include "scenes/MistakeRating.h"

class ObjectAnimationPlayer;
class ProgressBar;

/// A runner changes lanes while the ground slides past, collecting items and stumbling over obstacles. A
/// level with a time limit is rated by time, and no number of stumbles fails it; any other is rated by its
/// stumbles.
class GameRunHarvest final : public Game {
public:
    enum class WalkerState { NONE, GO, FALL };

    std::string onObstacleMessage;
    /// The runner's y and z on each lane, from the lowest up; at least two.
    std::vector<Vec3> ways;
    std::string itemsTag = "ITEM";
    /// How near the runner has to come, to items and obstacles alike.
    float itemRadius = 50;
    std::string obstaclesTag = "OBSTACLE";
    /// Has no effect.
    float obstacleRadius = 50;
    /// An `ObjectAnimationPlayer` whose first clip runs, and whose second stumbles.
    std::string walkerName = "WALKER";
    /// The share of its size that the runner loses over all the lanes.
    float walkerScaleFar = 0.5f;
    float walkerMoveTime = 0.5f;
    // The pairs of speeds hold at no items and at all of them.
    float walkerSpeedRateMin = 1;
    float walkerSpeedRateMax = 2;
    /// Its children are the templates of the ground, each `segsDist` long. The run begins on the first.
    std::string segsContainerName = "SEGMENTS";
    float segsDist = 1000;
    float segsSpeedMin = 100;
    float segsSpeedMax = 500;
    std::vector<Asset<AudioClip>> onItemAudios;
    std::vector<Asset<AudioClip>> onObstacleAudios;
    int itemsCountMax = 20;
    int failCountMax = 5;
    std::string progressBarName = "PROGRESS";
    /// Needed only without a time limit.
    std::string progressFailName = "PROGRESS-FAIL";

    void describe(Fields& fields) override;

    void onUp() { changeLane(1); }
    void onDown() { changeLane(-1); }

    /// Of two that are equally near, the lower index.
    int getNearestNWay(float walkerY) const;
    /// The lane that the runner is on, or on its way to.
    int lane() const { return currNWay; }

private:
    using Things = std::vector<Ref<Object>>;

    void Init() override;
    void StartGame() override;
    int currStars() override;
    void Update_This() override;
    void onKeyboardUp() override { onUp(); }
    void onKeyboardDown() override { onDown(); }

    bool findParts();
    void initProgress();

    int laneCount() const { return static_cast<int>(ways.size()); }
    bool isLane(int nWay) const { return nWay >= 0 && nWay < laneCount(); }
    int getNearestNWay() const;
    /// An index that is no lane stands for the nearest.
    void setWalker(int nWay = -1);
    Vec3 getWalkerPos(int nWay) const;
    Vec3 getWalkerScale(int nWay) const;
    void changeLane(int step);
    void moveWalker(int nWay);
    void run();

    Vec3 getSegPos(int i) const;
    void addSeg(Object& proto);
    void refreshSegs();
    void startSegs();
    void startSegs(float time);
    void updateSegs();

    /// Passes on the first of them that the runner meets, if any.
    bool collideObjs(Things& things, const std::function<void(Object&)>& onCollide);
    void onItemCollide(Object& obj);
    void onObstacleCollide(Object& obj);
    void gameOver();
    void stopRun();

    /// Empty when the scene lacks something that the run needs.
    Ref<ObjectAnimationPlayer> walker;
    Vec3 walkerScaleBase{1};
    float walkerSpeedRate = 1;
    int currNWay = 0;
    float waysDist = 0;
    /// From left to right.
    std::deque<Ref<Object>> segs;
    Things segsProto, items, obstacles;
    int itemsCount = 0;
    MistakeRating rating;
    Randomizer rndSegs, rndItemAudios, rndObstacleAudios;
    Ref<ProgressBar> progressBar, progressFail;
};
