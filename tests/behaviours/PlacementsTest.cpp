/*
 * Checks behaviours that tie an object's place or visibility to the screen edges or to a scroll
 * position. The tests set a position or a screen size, let frames pass and compare the result in
 * world units, in which the screen is 768 high whatever its pixel size.
 */
#include "behaviours/Placements.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "support/BehaviourTest.h"

namespace {

using PlacementsTest = BehaviourTest;

TEST_F(PlacementsTest, AnObjectThatLeavesTheScreenComesBackOpposite) {
    const auto wrapper = place<ObjectOnScreen>(R"(dx="50" dy="10")");
    // The limit is half the screen plus the margin: 512 + 50 = 562 and 384 + 10 = 394, and
    // reaching it is enough. The object comes back a tenth of the margin inside the opposite
    // limit, -562 + 5 = -557, so it does not cross over again at once. Depth goes from 7 to 0 even
    // without a crossing.
    const std::pair<Vec2, Vec2> cases[] = {
        {{561, 393}, {561, 393}}, {{562, 0}, {-557, 0}}, {{-562, 394}, {557, -393}}, {{0, -400}, {0, 393}}};
    for (const auto& [from, to] : cases) {
        thing->setPosition({from, 7});
        runFrames(2);
        EXPECT_THAT(thing->position(), IsNear(to.x, to.y, 0));
    }

    wrapper->freeze();
    thing->setXY({900, 0});
    runFrames();
    EXPECT_THAT(thing->position(), IsNear(900, 0));
}

TEST_F(PlacementsTest, EdgesFollowTheShapeOfTheScreen) {
    screen().fitInto(768, 384);
    place<ObjectOnSide>(R"(alignX="RIGHT" alignY="TOP")", R"(position="1 2 3")");
    // A screen twice as wide as high reaches 768 to the side and 384 up.
    EXPECT_THAT(thing->position(), IsNear(768, 384, 3));
    place<ObjectOnSide>(R"(alignX="LEFT")", R"(position="1 2 3")");
    // The axis without an alignment keeps its old coordinate.
    EXPECT_THAT(thing->position(), IsNear(-768, 2, 3));

    const auto upper = place<ObjectUpperBanner>("", R"(position="1 2 3")");
    EXPECT_THAT(thing->position(), IsNear(1, -384, 3));
    upper->correctPlace(90, 384);
    // 90 pixels of a 384 pixel screen are 180 units of 768, and -384 + 180 = -204.
    EXPECT_THAT(thing->position(), IsNear(1, -204, 3));
    runFrames();
    EXPECT_THAT(thing->position(), IsNear(1, -384, 3)) << "there is no such banner";
}

TEST_F(PlacementsTest, TheFaderShowsAnObjectWithinEachOfItsSpans) {
    const auto gull = load(R"(<object name="gull" picture="ui/hand">
        <BoxCollider/><AudioSource clip="effects/gull" loop="true"/></object>)");
    place<ObjectOnMoveFader>(R"(objNames="gull; gull" visibleRanges="0 0 400 0; 1000 0 400 0")",
                             R"(position="30 0")");
    const auto scrollTo = [&](float offset) {
        // Spans are measured from where the object stood at first, so its starting 30 is added.
        thing->setXY({30 + offset, 0});
        runFrames(2);
    };
    // Alpha climbs over the first 100 units of a span and falls over the last 100: 375 is 25
    // before the end at 400, hence 0.25. At exactly 0 the gull is active, but its collider is off.
    for (const auto& [offset, alpha] :
         {std::pair{0, 0.0f}, {50, 0.5f}, {200, 1}, {375, 0.25f}, {1050, 0.5f}}) {
        scrollTo(offset);
        EXPECT_TRUE(gull->active()) << offset;
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(gull), alpha) << offset;
        EXPECT_FLOAT_EQ(gull->get<AudioSource>()->volume(), alpha) << offset;
        EXPECT_EQ(gull->get<Collider>()->enabled(), alpha > 0) << offset;
    }

    gull->get<AudioSource>()->play();
    scrollTo(1200);
    EXPECT_TRUE(isSounding(*gull)) << "the first span must not switch it off";
    scrollTo(401);
    EXPECT_FALSE(gull->active());
}

}  // namespace
