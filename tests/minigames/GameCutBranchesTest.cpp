/*
 * Runs a level in which branches drift to the right towards a walker, who cuts those that a tap
 * has marked. The fixture builds a scene with fixed numbers, and awaitBranch hands out branches
 * that can still be tapped. A Ref turns empty once its object is gone, which is how the tests
 * notice a cut. They check the rating, the order of cutting and the behaviour in a pause.
 */
#include "minigames/GameCutBranches.h"

#include "support/LevelTest.h"

namespace {

class GameCutBranchesTest : public LevelTest {
protected:
    /// Six steps of about two seconds, with 1, 1, 2, 3, 3 and 4 branches by number, of which the third is
    /// skipped.
    void begin() {
        // A distance of 400 at 200 to 240 units a second gives the length of a step. Without the
        // third step's 2, the branches add up to 1 + 1 + 3 + 3 + 4 = 12.
        play("scene-06", R"(
            <GameCutBranches treeSegName="SEGMENT" treeSegDist="-400 0 0" treeSegCountMax="6" speedMin="200 0"
                             speedMax="240 0" onCutAudios="effects/saw" targetProto="#cross"
                             branchPieceName="piece-"/>
            <object name="PROGRESS-LEN" template="COUNTER-BAR"/>
            <object name="cross" active="false"/>
            <object name="walker" position="300 0">
              <Animation/>
              <object name="cutter"><Animation clip="scene-06/swing"/></object>
            </object>
            <object name="SEGMENT" position="300 0">
              <object picture="scene-06/piece-1" position="150 40"><BoxCollider size="80 80 1"/></object>
              <object picture="scene-06/piece-1" position="50 -40"><BoxCollider size="80 80 1"/></object>
              <object picture="scene-06/piece-1" position="-50 40"><BoxCollider size="80 80 1"/></object>
              <object picture="scene-06/piece-1" position="-150 -40"><BoxCollider size="80 80 1"/></object>
            </object>)");
    }

    static GameCutBranches& level() { return game<GameCutBranches>(); }

    /// Waits for an unmarked branch between those two x.
    static Ref<Object> awaitBranch(float from = -480, float to = 250) {
        Ref<Object> found;
        // The result of the wait is dropped: after 5 seconds without a match the caller gets an
        // empty Ref.
        runUntil(
            [&] {
                for (const Ref<Object>& branch : level().branches()) {
                    const float x = branch->xy().x;
                    if (!branch->active() || level().isMarked(*branch) || x < from || x > to) continue;
                    // Branches move right and the walker stands at 300, so the largest x is the
                    // branch that reaches him next.
                    if (!found || x > found->xy().x) found = branch;
                }
                return bool(found);
            },
            5);
        return found;
    }
};

TEST_F(GameCutBranchesTest, IsRatedByTheShareCut) {
    // Of 12 branches, 10 are 83 percent, 9 are 75, 8 are 67 and 7 are 58, and from 10 downwards
    // one branch less lowers the rating.
    const std::pair<int, std::string> cases[] = {
        {12, won(3)}, {10, won(3)}, {9, won(2)}, {8, won(1)}, {7, FAILED}};
    for (const auto& [cuts, expected] : cases) {
        begin();
        for (int i = 0; i < cuts; ++i) {
            const Ref<Object> branch = awaitBranch();
            ASSERT_TRUE(branch) << i;
            finger.tap(*branch);
        }
        EXPECT_EQ(result(15), expected) << cuts;
    }
}

TEST_F(GameCutBranchesTest, ABranchCountsOnceAndIsCutWhereTheWorkerMeetsIt) {
    begin();
    const Ref<Object> branch = awaitBranch();
    for (int i = 0; i < 3; ++i) finger.tap(*branch);
    EXPECT_EQ(branch->childCount(), 1);

    Vec2 last{0};
    ASSERT_TRUE(runUntil(
        [&] {
            if (branch) last = branch->xy();
            return !branch;
        },
        5));
    EXPECT_LT(distance(last, find("walker")->xy()), 20);
    runFor(1);
    EXPECT_EQ(ringText(), "1");
}

TEST_F(GameCutBranchesTest, ANearerBranchTakesOverAndBothAreCut) {
    begin();
    const Ref<Object> nearer = awaitBranch();
    // Neighbours in a segment are 100 apart, so a margin of 90 lets the next one through but not
    // the same branch.
    const Ref<Object> farther = awaitBranch(-480, nearer->xy().x - 90);
    ASSERT_NE(nearer, farther);
    finger.tap(*farther);
    finger.tap(*nearer);
    // The farther branch is dimmed while the nearer one is served, and gets its full alpha back
    // after that cut.
    EXPECT_EQ(ObjBase::GetAlpha(farther), 0.5f);
    ASSERT_TRUE(runUntil([&] { return !nearer; }, 5));
    runFrames(2);
    EXPECT_EQ(ObjBase::GetAlpha(farther), 1);
    EXPECT_TRUE(runUntil([] { return ringText() == "2"; }, 5));
}

TEST_F(GameCutBranchesTest, ABranchThatHasPassedKeepsNoCross) {
    begin();
    const Ref<Object> branch = awaitBranch(310, 400);
    finger.tap(*branch);
    EXPECT_EQ(branch->childCount(), 0);
    runFor(1);
    EXPECT_EQ(ringText(), "0");
}

TEST_F(GameCutBranchesTest, NoStepBeginsDuringAPause) {
    begin();
    click(inInterface("pause"));
    // The level lasts about 12 seconds. If steps went on in the pause, it would be decided within
    // these 20 seconds or the 8 after them.
    EXPECT_EQ(result(20), UNDECIDED);
    pressKey(Key::Escape);
    EXPECT_EQ(result(8), UNDECIDED);
    EXPECT_EQ(result(), FAILED);
}

}  // namespace
