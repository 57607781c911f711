#pragma once

#include <string>
#include <vector>

#include "scenes/Game.h"

class ProgressBar;

/// A trunk of equal segments passes a worker, ever faster and with ever more branches. The worker cuts those
/// that the child has marked. Rated by the share that is cut.
///
/// The worker and the segments have one parent, in whose space the trunk moves towards +x.
class GameCutBranches final : public Game {
public:
    /// The segments' template. Its children are the branches, and have no children of their own.
    std::string treeSegName;
    /// From one segment to the next, the way the trunk comes from.
    Vec3 treeSegDist{0};
    /// The segments that exist at a time.
    int treeSegCount = 3;
    /// The length of the trunk.
    int treeSegCountMax = 50;
    /// At the start and at the end. Only their lengths count.
    Vec2 speedMin{100, 0};
    Vec2 speedMax{200, 0};
    std::string bodyWalkerName = "walker";
    Asset<AudioClip> onWalkAudio;
    std::string bodyCutterName = "cutter";
    std::vector<Asset<AudioClip>> onCutAudios;
    /// The speed of the worker's clip at `speedMin`.
    float walkerSpeedRate = 1;
    // A cut branch bursts as an `ObjectExplosionSprite` with these values.
    std::string branchPieceName = "piece";
    int branchPieceNFrom = 1;
    int branchPieceNTo = 3;
    int branchPieceCount = 5;
    float branchPieceSpeed = 500;
    std::string progressLenName = "PROGRESS-LEN";
    /// The cross on a marked branch.
    Ref<Object> targetProto;

    void describe(Fields& fields) override;

    /// The branches of the segment with that number.
    int getBranchesCount(int segNumber) const;
    // The cuts that earn three stars, two and one.
    int getGoldCount() const;
    int getSilverCount() const;
    int getCooperCount() const;

    /// Those that are neither cut nor gone with their segment, hidden ones included.
    const std::vector<Ref<Object>>& branches() const { return branchTotalList; }
    bool isMarked(const Object& branch) const;
    bool hasPassed(const Object& branch) const;
    /// Takes a branch away without counting it.
    void deleteBranch(Ref<Object> branch);

private:
    void Init() override;
    void StartGame() override;
    int currStars() override;
    void Update_This() override;
    void onPauseEnd() override;

    bool findParts();

    Object& createTreeSeg(Vec3 posLocal, int countBranches);
    int treeSegCountFinish() const { return treeSegCount + treeSegCountMax; }
    Vec2 getSpeed(int segNumber) const;
    Vec2 getSpeed() const { return getSpeed(segCount); }
    float secondsToScroll(float way) const { return divideOr(way, length(getSpeed())); }
    void startTreeSegs();
    void restartTreeSegs();
    void endTrunk();

    void onTapBranch(int id);
    void addTargetCross(Object& branch);
    static Vec3 getBranchLocalPosition(const Object& branch);
    /// Among the marked ones that wait; -1 without any.
    int getNearestBranchIndex(Vec3 position) const;
    void removeBackBranches();
    void updateBranchToCut();
    void walkerGoToBranch(const Object& branch);
    void startCutAnimation(Object& branch);
    void updateCutAnimation();
    void cutBranch();

    Ref<Object> treeSegProto;
    std::vector<Ref<Object>> treeSegs;  ///< the front one first; none while the scene lacks something
    int branchCountMax = 0;
    int segCount = 0;
    bool stepAwaitsPauseEnd = false;

    std::vector<Ref<Object>> branchTotalList;
    std::vector<Ref<Object>> branchToCutList;  ///< marked, and waiting
    Ref<Object> branchToCut;                   ///< the one that the worker is heading for
    Ref<Object> branchJustCut;                 ///< the one that the last swing was for
    int branchCountGold = 0;
    int branchCount = 0;

    Ref<Animation> walker, cutter;
    Randomizer rndCutAudio;
    Ref<ProgressBar> progressLen;
};
