/*
 * Throws a kinematic ball at floors, targets and obstacles and checks where it ends, what it
 * reports and whom it met. One second of frames counts as 10 units of flight time, and the
 * expected positions depend on this.
 */
#include <cmath>

#include "behaviours/Ballistics.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BallisticsTest : public GameTest {
protected:
    void throwBall(const std::string& fields) {
        ball = load(R"(<object name="ball"><SphereCollider radius="5"/><RigidBody isKinematic="true"/>
            <ObjectBallistic onFloorMessage="FLOOR" onTargetMessage="HIT" onObstacleMessage="BUMP" )" +
                    fields + "/></object>");
        const Ref<ObjectBallistic> flight = ball->get<ObjectBallistic>();
        flight->onTargetAction = flight->onObstacleAction = [this](int id) { met = id; };
    }
    Ref<Object> wall(std::string_view tag, float x) {
        return load(fmt::format(
            R"(<object tag="{}" position="{} 0"><BoxCollider size="100 400 100"/></object>)", tag, x));
    }

    Ref<Object> ball;
    int met = 0;
};

TEST_F(BallisticsTest, TheFormulasGiveTheParabola) {
    EXPECT_EQ(ObjectBallistic::calcY({5, 7, 0}, 100, {0, 40, 0}, 10), 7);
    // From x 5 to 25 at a speed of 10 the time is 2, so the height is 7 + 80 - 20 = 67.
    EXPECT_FLOAT_EQ(ObjectBallistic::calcY({5, 7, 0}, 25, {10, 40, 0}, 10), 67);
    EXPECT_FLOAT_EQ(ObjectBallistic::calcMaxDist({10, 0, 0}, -20, 10), 20);
    // Thrown up at 10 against a pull of 10, it rises only to 5 and cannot reach 20.
    EXPECT_TRUE(std::isnan(ObjectBallistic::calcMaxDist({10, 10, 0}, 20, 10)));
}

TEST_F(BallisticsTest, FliesToTheFloorEvenWhenItsTargetIsGone) {
    const Ref<Object> basket = load(R"(<object name="basket" position="-500 0"/>)");
    throwBall(R"(velocity="30 40 0" targetName="basket" floorY="-85")");
    runFrames(30);
    basket->destroy();
    runFrames(29);
    // After 59 frames the ball is at about -80, still above the floor. The 60th takes the time to
    // 10, which gives x 300 and y 400 - 490 = -90.
    EXPECT_THAT(messages, IsEmpty());
    runFrames(30);
    EXPECT_THAT(ball->position(), IsNear(300, -90));
    EXPECT_THAT(messages, ElementsAre("FLOOR"));
}

TEST_F(BallisticsTest, ReachesANamedTargetByDistanceAndStaysPutWithoutAny) {
    throwBall(R"(velocity="30 0 0" g="0" floorY="-100" targetName="basket")");
    runFor(1);
    EXPECT_THAT(ball->position(), IsNear(0, 0));

    const Ref<Object> basket = load(R"(<object name="basket" position="302 0 500"/>)");
    ball->get<ObjectBallistic>()->Throw();
    runFor(2);
    // The ball moves 5 a frame: at 200 it is 102 short of the target, at 205 only 97, which counts
    // as a hit. The target's depth of 500 plays no part.
    EXPECT_THAT(ball->position(), IsNear(205, 0));
    EXPECT_THAT(messages, ElementsAre("HIT"));
    EXPECT_EQ(met, basket->id());
}

TEST_F(BallisticsTest, SticksWhereItEntersATaggedTargetAndStopsAtAnObstacle) {
    wall("", 150);
    const Ref<Object> board = wall("board", 400);
    throwBall(R"(velocity="200 0 0" g="0" floorY="-100" targetTag="board")");
    runFor(1);
    // The board begins at 350. Steps of 33.3 would go from 333 to 367, so the ball must be put at
    // the edge itself. It has passed through the untagged wall.
    EXPECT_THAT(ball->position(), IsNear(350, 0));
    EXPECT_THAT(takeMessages(), ElementsAre("HIT"));
    EXPECT_EQ(met, board->id());

    const Ref<Object> rock = wall("rock", 250);
    throwBall(R"(velocity="100 0 0" g="0" floorY="-100" targetTag="board" obstacleTag="rock")");
    runFor(1);
    // The rock begins at 200, before the board, so the flight must end without a hit.
    EXPECT_THAT(takeMessages(), ElementsAre("BUMP"));
    EXPECT_EQ(met, rock->id());
}

}  // namespace
