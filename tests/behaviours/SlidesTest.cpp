/*
 * Swipes, taps and waits on slide behaviours, then compares the messages they send or the order in
 * which slides appear. The constructor provides the templates S1 to S3 before a test places
 * anything, and watch() turns what is shown over time into a short string of digits, so a whole
 * cycle can be checked with one comparison.
 */
#include "behaviours/Slides.h"

#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SlidesTest : public BehaviourTest {
protected:
    SlidesTest() {
        for (const int n : {1, 2, 3}) {
            provide(fmt::format("templates/S{}.xml", n),
                    fmt::format(R"(<object name="S{}" tag="slide"/>)", n));
        }
    }

    /// The last digits of the slides that are shown within that time, with "-" for none.
    std::string watch(double seconds) {
        // A digit is added only when it differs from the last one, so a slide shown for many
        // frames counts once: 1, 1, none, 2 becomes "1-2". The predicate returns false throughout,
        // which makes runUntil() use up the full time.
        std::string seen;
        const auto look = [&] {
            // The first child is preferred, and the tag serves for a slide that is not below the
            // placed object.
            const Ref<Object> slide =
                thing->childCount() > 0 ? thing->child(0) : scene().findWithTag("slide");
            const char digit = slide ? slide->name.back() : '-';
            if (!seen.ends_with(digit)) seen += digit;
            return false;
        };
        runUntil(look, seconds);
        return seen;
    }
};

TEST_F(SlidesTest, ASwipeAddsUpFrameByFrameAndCountsOnce) {
    place<ObjectOnSlideMessage>(R"(onSlideMessage="SWIPE")");
    // The 51 units are covered in one step, and the message comes with the frames after it. Moving
    // on in the same touch must not send a second one.
    finger.drag({200, 200}, {251, 200}, 1);
    EXPECT_THAT(messages, IsEmpty());
    runFrames();
    EXPECT_THAT(takeMessages(), ElementsAre("SWIPE"));
    finger.moveTo({500, 200}, 10);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SlidesTest, ASwipePassesInTwoCones) {
    // What counts is the difference from 90: 50 is 40 away and passes, 40 is 50 away and fails. On
    // the far side -100, 190 away, passes, but -80, 170 away, does not.
    for (const auto& [angle, passes] :
         {std::pair{90.0f, true}, {50, true}, {40, false}, {-80, false}, {-100, true}}) {
        place<ObjectOnSlideMessage>(R"(onSlideMessage="SWIPE" slideDirection="90")");
        finger.drag({0, 0}, 200.0f * directionOf(angle));
        finger.lift();
        // Taking the messages empties the list, so that each angle is judged alone.
        EXPECT_EQ(takeMessages().size(), passes ? 1 : 0) << angle;
    }
}

TEST_F(SlidesTest, ALongSwipeCountsAlongItsAxisEvenUnderALock) {
    int calls = 0;
    place<ObjectOnSlideAction>(R"(onSlideMessage="SWIPE" onSlideDestroy="true")")->onSlideAction = [&] {
        ++calls;
    };
    TouchObject::Lock();
    finger.drag({0, 0}, {0, 300});
    EXPECT_THAT(messages, IsEmpty());
    // The 300 upwards counted for nothing, but 200 to the left is enough, although the path as a
    // whole still points mostly up.
    finger.moveTo({-200, 300}, 10);
    EXPECT_THAT(messages, ElementsAre("SWIPE"));
    EXPECT_EQ(calls, 1);
    // The Ref turns false once onSlideDestroy has removed the object, after both the message and
    // the action went out.
    EXPECT_FALSE(thing);
}

TEST_F(SlidesTest, SlidersRunTheirCycles) {
    // Without loop a slider rests after one cycle. With four slides but only three templates the
    // gap shows as "-" before it returns to 1.
    const std::pair<std::string, std::string> cycles[] = {
        {R"(slideCount="3")", "12321"},
        {R"(slideCount="3" loop="true")", "12321232"},
        {R"(slideCount="3" frontAndBack="false")", "1231"},
        {R"(slideCount="4" frontAndBack="false")", "123-1"},
        {R"(slideCount="3" switchOnTap="true")", "2"},
        {R"(slideCount="1")", "1"},
    };
    for (const auto& [fields, expected] : cycles) {
        // The placeholder's name ends in "r", which would turn up in the result if the slider left
        // it as the first child.
        place<ObjectSlider>(R"(slideName="S" )" + fields, "", R"(<object name="placeholder"/>)");
        // Only switchOnTap reacts to this tap: it is already at 2 when the watch begins, and stays
        // there.
        finger.tap(*thing);
        EXPECT_EQ(watch(4.85), expected) << fields;
    }
}

TEST_F(SlidesTest, ARandomStartNeverStepsOffTheEnd) {
    // Repeated because the start is random: from slide 1 the run is "121", from slide 2 it is
    // "21", and a start past the end would show "-". TAP comes once in a run though nothing is
    // touched.
    for (int i = 0; i < 10; ++i) {
        place<ObjectSlider>(
            R"(slideName="S" slideCount="2" randomStartSlide="true" startMessage="GO" onTapMessage="TAP")");
        send("GO");
        EXPECT_THAT(watch(3), testing::AnyOf("121", "21"));
        EXPECT_THAT(takeMessages(), ElementsAre("TAP"));
    }
}

TEST_F(SlidesTest, ASpriteSliderPlaysPicturesByItself) {
    place<ObjectSliderSprite>(
        R"(slideName="num-" slideCount="3" autoPlay="true")", R"(position="50 0")",
        R"(<object><SpriteTextureMap2D material="interface" pictureName="num-0.png"/></object>)");
    EXPECT_EQ(watch(2.3), "1232");
    EXPECT_THAT(thing->child(0)->position(), IsNear(50, 0));
}

TEST_F(SlidesTest, AShowRunsOnAfterATap) {
    // After the tap a plain show ends at its last slide, autoPlay brings it back to the first, and
    // loop keeps it going round.
    const std::pair<std::string, std::string> shows[] = {
        {"", "23"}, {R"(autoPlay="true")", "231"}, {R"(autoPlay="true" loop="true")", "23123"}};
    runFor(1);
    for (const auto& [fields, expected] : shows) {
        place<ObjectSlideShow>(R"(slideNames="S1; S2; S3" )" + fields);
        // No show leaves its first slide before the tap, not even with autoPlay.
        EXPECT_EQ(watch(1), "1");
        finger.tap(*thing);
        EXPECT_EQ(watch(0.9), expected) << fields;
        // watch() can find a slide by its tag alone, so one left over could be taken for the next
        // show's.
        ObjBase::Delete(scene().findWithTag("slide"));
    }
}

TEST_F(SlidesTest, AShowWaitsForAnAnimationAndRestsAtAMissingTemplate) {
    provide("animations/show.xml", R"(<animations><clip name="bow" length="1"/></animations>)");
    provide("templates/S0.xml", R"(<object name="S0"><Animation clip="show/bow"/></object>)");
    place<ObjectSlideShow>(R"(slideNames="S0; S1; NOWHERE" playOnAwake="true" loop="true")");
    // S0 holds for its clip of one second before S1 follows. The missing third template logs an
    // error and leaves S1 on show, even with loop set.
    EXPECT_EQ(watch(1), "0");
    EXPECT_EQ(watch(2), "01");
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("NOWHERE")));
}

}  // namespace
