/*
 * Checks small components on their own: a counter display, a follower, short-lived debris and a
 * picture that fades with distance. Each test loads a scene, runs some frames and looks at the
 * objects.
 */
#include "platform/ui/Text.h"
#include "sprites/Displays.h"
#include "sprites/FollowTo.h"
#include "support/GameTest.h"

namespace {

using WidgetTest = GameTest;

TEST_F(WidgetTest, ACountKeepsItsMaximumAndEndsInATick) {
    const Ref<Object> canvas = load(R"(<object><Canvas/><object template="COUNTER-NUMBER"/></object>)");
    DisplayCount& counter = *canvas->getBelow<DisplayCount>();
    counter.Set(0, 0);
    EXPECT_EQ(counter.textCount->text, "0 / 0");
    counter.Set(1, 5);
    // A maximum of 0 keeps the former one once there is one.
    counter.Set(3, 0);
    EXPECT_EQ(counter.textCount->text, "3 / 5");
    EXPECT_FALSE(counter.signOk->active());
    counter.Set(5, 5);
    EXPECT_TRUE(counter.signOk->active());
    EXPECT_FALSE(counter.textCount->object().active());
}

TEST_F(WidgetTest, AFollowerKeepsItsSpeedItsDepthAndItsRange) {
    const Ref<Object> target = load(R"(<object name="target" position="900 0">
        <object name="rig" position="-900 0 -50"><FollowTo target="#target" speed="600" range="-500 0 1000 0"/></object>
    </object>)");
    const Ref<Object> rig = target->child("rig");
    // The rig starts at x = 0 in the world, and 600 a second is 10 for the one frame that `load`
    // runs.
    EXPECT_THAT(rig->position(), IsNear(10, 0, -50));
    rig->get<FollowTo>()->Follow(true);
    runFrames();
    // `Follow(true)` covers the rest in one frame. The range is a corner and a size, so x ends at
    // -500 + 1000 = 500, short of the target at 900.
    EXPECT_THAT(rig->position(), IsNear(500, 0, -50));
}

TEST_F(WidgetTest, DebrisGoesWhenItHasFallenOrItsTimeIsUp) {
    const Ref<Object> falling = load(R"(<object><RigidBody useGravity="false"/><ExplosionPiece/></object>)");
    const Ref<Object> brief = load(R"(<object><RigidBody/><ExplosionPiece lifeTime="0.2"/></object>)");
    runFor(0.3);
    EXPECT_FALSE(brief);
    // Without a lifetime in the scene the piece outlives the brief one, but it has to go as well.
    EXPECT_TRUE(falling);
    runFor(2);
    EXPECT_FALSE(falling);
}

TEST_F(WidgetTest, PicturesFadeWithTheirDistance) {
    const Ref<Object> tree = load(R"(<object picture="ui/heart"><AlfaDistCam sprites="#"/></object>)");
    for (const auto& [distance, alpha] : {std::pair{100, 1.0f}, {900, 0.5f}, {1200, 0.0f}}) {
        tree->setPosition(camera->position() + Vec3(0, 0, distance));
        runFrames();
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(tree), alpha);
    }
}

}  // namespace
