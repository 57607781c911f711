/*
 * Checks that moves, turns and scales carry over between parent and child space, that world
 * placement outlives a change of parent, and that infinite or circular input is refused.
 */
#include <cmath>

#include "support/EngineTest.h"

namespace {

using PlacementTest = EngineTest;

TEST_F(PlacementTest, AChildFollowsItsParentsMoveTurnAndScale) {
    const Ref<Object> parent =
        build(R"(<object position="100 0" scale="2"><object position="10 0 -5"/></object>)");
    const Ref<Object> child = parent->child(0);
    EXPECT_THAT(child->position(), IsNear(120, 0, -10));

    parent->setLocalAngle(90);
    EXPECT_THAT(child->position(), IsNear(100, 20));
    // Worked back through the parent: (80, 0) lies (-20, 0) from it, turned back by 90 degrees
    // that is (0, 20), and halved (0, 10); z keeps its local -5.
    child->setXY({80, 0});
    EXPECT_THAT(child->localPosition(), IsNear(0, 10, -5));
}

TEST_F(PlacementTest, ANewParentKeepsTheWorldPlacement) {
    for (const std::string parent :
         {R"(position="50 20 3" rotation="30" scale="2")", R"(scale="-1 1")",
          R"(rotation="0 180 0" scale="1 1 -1")", R"(rotation="20" scale="-2 2 2")"}) {
        SCOPED_TRACE(parent);
        const Ref<Object> object = build(R"(<object position="5 6 7" rotation="40" scale="3 1"/>)");
        // A point off the origin shows errors in turn and scale too. The parents' scales differ
        // only in sign between axes, since uneven sizes would shear the turned object, which no
        // local scale can express.
        const Vec3 corner = object->toWorld({10, 10, 0});
        object->setParent(build("<object " + parent + "/>"));
        EXPECT_THAT(object->toWorld({10, 10, 0}), IsNear(corner.x, corner.y, corner.z));
        object->setParent(nullptr);
        EXPECT_THAT(object->toWorld({10, 10, 0}), IsNear(corner.x, corner.y, corner.z));
    }
}

TEST_F(PlacementTest, NothingInfiniteGetsIn) {
    Object& object = Object::create("thing");
    object.setParent(build(R"(<object scale="0"/>)"));
    // Scale 0 cannot be divided out again, so the local values need only be finite here, not lead
    // back to this position.
    object.setPosition({1, 2, 3});
    EXPECT_TRUE(isFinite(object.localPosition()) && isFinite(object.localScale()));

    object.setLocalPosition({NAN, 0, 0});
    object.setLocalScale(Vec3(INFINITY));
    object.setLocalAngle(NAN);
    EXPECT_TRUE(isFinite(object.toWorld({1, 1, 1})));
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(PlacementTest, AnObjectCannotBecomeItsOwnDescendant) {
    const Ref<Object> parent = build("<object><object/></object>");
    parent->setParent(parent->child(0));
    EXPECT_FALSE(parent->parent());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST(MathTest, EulerAnglesComeBackAsTheyWentIn) {
    // One rotation has several sets of angles; these must come back as the very numbers given, not
    // as an equal turn written differently.
    for (const Vec3& angles : {Vec3(0, 0, 270), Vec3(0, 180, 30), Vec3(20, 200, 350), Vec3(300, 10, 0)}) {
        EXPECT_THAT(toEuler(fromEuler(angles)), IsNear(angles.x, angles.y, angles.z));
    }
}

}  // namespace
