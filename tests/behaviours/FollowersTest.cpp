/*
 * Checks behaviours that let one object copy, chase, hang on or stretch to another, or fit itself
 * to the screen. A test places a behaviour on `thing`, moves the leader, the finger or the screen
 * edge, lets frames pass and then reads the position, scale or alpha. The frames in between
 * matter, because the behaviours answer during updates and not at the moment of the change.
 */
#include "behaviours/Followers.h"

#include "platform/device/Screen.h"
#include "platform/render/Renderer.h"
#include "support/BehaviourTest.h"

namespace {

class FollowersTest : public BehaviourTest {
protected:
    void moveLeaderBy(Vec2 way) {
        leader->moveBy({way, 0});
        runFrames();
    }

    // Built together with the fixture, so the name "leader" already exists when a test places a
    // behaviour that refers to it.
    Ref<Object> leader = build(R"(<object name="leader" position="300 0"/>)");
};

TEST_F(FollowersTest, AFollowerTakesAShareOfTheWayAndFades) {
    place<ObjectFollow>(R"(objectName="leader" moveRate="0.5 0 0" fadeRate="0.01 0 0")",
                        R"(position="10 10" picture="interface/num-0")");
    leader->setLocalAngle(40);
    moveLeaderBy({60, 80});
    // Half of the 60 units in x are added to 10, which gives 40; the 80 in y count for nothing
    // because that rate is 0.
    EXPECT_THAT(thing->position(), IsNear(40, 10));
    EXPECT_NEAR(thing->localAngle(), 40, 0.01);
    // The fade goes by the x part of the way: 1 - 0.01 * 60 = 0.4. The next 60 units would give
    // -0.2, so alpha has to stop at 0.
    EXPECT_NEAR(ObjBase::GetAlpha(thing), 0.4, 0.001);
    moveLeaderBy({60, 0});
    EXPECT_EQ(ObjBase::GetAlpha(thing), 0);
}

TEST_F(FollowersTest, AMatrixIsWrittenRowByRow) {
    // Three rows of four numbers give x, y and z: -1 * 10, 2 * 10 and 1 * 5. The nines in the
    // fourth column must not show up in the result.
    place<ObjectFollowMatrix>(R"(objectName="leader" moveMatrix="-1 0 0 9  2 0 0 9  0 1 0 9")");
    moveLeaderBy({10, 5});
    EXPECT_THAT(thing->position(), IsNear(-10, 20, 5));
}

TEST_F(FollowersTest, AFingerAnywhereIsFollowedUntilItLifts) {
    place<ObjectFollowFinger>("", R"(position="10 0 5")");
    finger.drag({300, 200}, {-200, 100});
    EXPECT_THAT(thing->position(), IsNear(-200, 100, 5));
    finger.lift();
    runFor(1.05);
    EXPECT_THAT(thing->position(), IsNear(10, 0, 5));
}

TEST_F(FollowersTest, ALampHungOnATiltedBeamTakesBackMostOfTheTurn) {
    leader->setLocalAngle(40);
    place<ObjectConnectTo>(R"(messageToConnect="HANG" connectToName="leader")", R"(rotation="40")",
                           R"(<ObjectCompensator rateXYZ="5 5 5"/>)");
    send("HANG");
    EXPECT_EQ(thing->parent(), leader);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    runFor(3);
    // Both beam and lamp begin at 40 degrees, so a world angle between 0 and 15 means that most of
    // the tilt, but not all of it, was taken back.
    EXPECT_THAT(toEuler(thing->rotation()).z, testing::AllOf(testing::Gt(0), testing::Lt(15)));
    EXPECT_NEAR(length(thing->localRotation()), 1, 1e-5);
}

TEST_F(FollowersTest, ARopeReachesItsTarget) {
    place<ObjectConnect2D>(R"(objTargetName="leader")", "",
                           R"(<Sprite2D material="interface" size="100 10"/>)");
    // The sprite is 100 wide and the leader 300 away, hence a stretch of 3. After the move the
    // distance is 500, and the local point at 100 must land on the target.
    EXPECT_THAT(thing->localScale(), IsNear(3, 1, 1));
    moveLeaderBy({0, -400});
    EXPECT_THAT(thing->toWorld({100, 0, 0}), IsNear(300, -400));
}

TEST_F(FollowersTest, FittingFollowsTheScreen) {
    place<ObjectFitToScreen>(R"(fitY="false")", R"(scale="2")");
    screen().fitInto(1366, 768);
    runFrames();
    EXPECT_THAT(thing->localScale(), IsNear(2 * 1366 / 1024.0f, 2));

    const auto drawnSize = [&] { return thing->get<Renderer>()->localBounds().size(); };
    place<ObjectFitToScreen>(R"(proportional="true")", "", R"(<Sprite2D material="interface"/>)");
    EXPECT_THAT(drawnSize(), IsNear(768, 768));
    place<ObjectFitToScreen>("", "", R"(<SpriteTextureMap2D material="interface" pictureName="num-0.png"/>)");
    EXPECT_THAT(drawnSize(), IsNear(1366, 768));
}

TEST_F(FollowersTest, ARingDanceCirclesOnItsEllipse) {
    const std::string ring = R"(<object position="100 0 3"/><object position="-100 -50"/>
                                <object position="100 50"/><object/>)";
    place<ObjectHorovod>(R"(rotationTime="1000")", "", ring);
    // The ellipse has half-axes 100 and 50. The direction of (100, 50) is 26.6 degrees, whose
    // ellipse point (89.4, 22.4) lies 92.2 from the centre; this child started outside the ellipse
    // and keeps a factor of 1.10.
    EXPECT_NEAR(length(thing->child(2)->xy()), 1.10 * 92.2, 0.2);
    for (const int dir : {1, 0}) {
        place<ObjectHorovod>(fmt::format(R"(dir="{}")", dir), "", ring);
        runFrames(15);
        EXPECT_THAT(thing->child(0)->position(), IsNear(0, dir > 0 ? 50 : -50, 3));
        EXPECT_THAT(thing->child(3)->position(), IsNear(0, 0));
    }
}

TEST_F(FollowersTest, ACaravanLapsItsRoute) {
    place<ObjectCaravan>(R"(route="#way" itemTemplate="#camel" count="3" duration="10")", "", R"(
        <object name="herd"><object name="camel"/></object>
        <object name="way">
          <Route linesNames="1-2; 2-3"/>
          <object name="1"/><object name="2" position="300 0"/><object name="3" position="300 100"/>
        </object>)");
    const Ref<Object> herd = thing->child("herd");
    ASSERT_EQ(herd->childCount(), 4);
    EXPECT_FALSE(herd->child(0)->active());
    EXPECT_NE(herd->child(1)->xy(), herd->child(2)->xy());
    // Both legs of the route run along a positive axis, so x + y equals the distance walked: 300
    // on the first leg and 100 on the second.
    const auto wayGone = [camel = herd->child(1)] { return camel->xy().x + camel->xy().y; };
    for (int second = 0; second < 10; ++second) {
        const float before = wayGone();
        runFrames(60);
        // A lap of 400 units in 10 seconds makes 40 a second, and fmod covers the jump to the
        // start: 380 is followed by 20.
        EXPECT_NEAR(wayGone(), std::fmod(before + 40, 400), 0.1);
    }
}

}  // namespace
