/*
 * Checks behaviours that fill the scene with copies of templates: a row that is awake only near a
 * camera, and a cloud of drifting particles. Both tests look at the children made and then at how
 * these react to a moved camera or a tap.
 */
#include "behaviours/Generators.h"
#include "platform/tween/Tween.h"
#include "support/BehaviourTest.h"

namespace {

using GeneratorsTest = BehaviourTest;

TEST_F(GeneratorsTest, OnlyTheNearPartOfARowIsActiveAndTweens) {
    place<ObjectGenerator>(R"(viewCamera="#eye" templates="#a; #b; #c" step="500 0" maxCount="4")", "",
                           R"(<object name="eye"><Camera farClip="600"/></object>
        <object name="row"><object name="a"/><object name="b"/><object name="c"/></object>)");
    // The three templates come first and stay inactive; the four copies follow at x = 0, 500, 1000
    // and 1500. With a far clip of 600, just the first two copies are awake.
    const auto row = thing->child("row")->children();
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[3]->name, "a");
    EXPECT_THAT((std::vector{row[4]->name, row[5]->name, row[6]->name}),
                testing::UnorderedElementsAre("a", "b", "c"));
    EXPECT_THAT(row[6]->position(), IsNear(1500, 0));
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->active(), i == 3 || i == 4) << i;

    Tween::scaleTo(*row[3], Vec3(2), 1);
    thing->child("eye")->setXY({1500, 0});
    runFor(2);
    EXPECT_TRUE(row[6]->active());
    // A one-second tween would be over after two seconds, so a scale below 1.5 shows that it stood
    // still while its object was inactive.
    EXPECT_LT(row[3]->localScale().x, 1.5f);
    thing->child("eye")->setXY({0, 0});
    runFor(1.1);
    EXPECT_EQ(row[3]->localScale().x, 2);
}

TEST_F(GeneratorsTest, ACloudDriftsInItsBoxScattersAndGathers) {
    provide("templates/MIDGE.xml", "<object/>");
    place<ObjectCloud>(R"(particleName="MIDGE" size="200 200" particleOscillationWidth="100"
        particleOscillationTime="0.1" onTapForce="400")");
    ASSERT_EQ(thing->childCount(), 10);
    const auto expectAllInBox = [&] {
        for (const auto& midge : thing->children())
            EXPECT_TRUE((Rect{-100, -100, 200, 200}).contains(midge->xy()));
    };
    runFor(1);
    expectAllInBox();

    finger.tap(*thing);
    // Polled, because the scattered particle turns back and a check at a fixed time could miss its
    // far point.
    EXPECT_TRUE(runUntil([&] { return length(thing->child(0)->xy()) >= 395; }, 1));
    runFor(2);
    expectAllInBox();
}

}  // namespace
