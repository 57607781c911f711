/*
 * Plays clips and state machines on a small figure and checks the values they leave on its objects
 * after a given number of frames. The clips and machines come from one text, provided before each
 * test. figureWith() builds a new figure around the component under test and points the fixture's
 * references to its parts, so references taken from an earlier figure no longer match them. The
 * expected numbers follow from a frame of 1/60 second. A last test feeds in faulty text and checks
 * the reported place.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"
#include "platform/render/Fade.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Keys are written as time: value, and a curve without ease follows a sine. A single key holds its
// value throughout. The clip "all" lasts 2 seconds although its last key is at 1. A state answers
// to its own name as a trigger, besides those listed for it.
constexpr std::string_view CLIPS = R"(<animations>
  <clip name="slide"><curve x="0: 0; 1: 60" ease="linear"/></clip>
  <clip name="circle" loop="true"><curve offset="0: 0 0; 1: 60 0" ease="linear"/></clip>
  <clip name="all" length="2">
    <curve path="arm/hand" position="0: 0 0; 1: 100 40" angle="0: 0; 1: 400" scale="0.5: 3"/>
    <curve path="arm" alpha="0: 1; 1: 0" ease="linear"/>
    <curve path="hand" active="0: false; 0.2: true" picture="0: cast/borduf-arm; 0.2: cast/borduf-leg"/>
    <curve path="arm/hand" picture="0: cast/borduf-arm"/>
  </clip>
  <clip name="lift"><curve path="arm" y="0: 100; 0.5: 100" angle="0: -20"/></clip>
  <clip name="lost"><curve path="wing" x="0: 1"/><curve picture="0: cast/borduf-arm"/><curve y="0: 7"/></clip>
  <machine name="plain" start="rest">
    <state name="rest"/>
    <state name="all" clip="all"/>
    <state name="circle" clip="test/circle"/>
    <state name="lift" clip="lift" trigger="up; raise" next="rest"/>
  </machine>
  <machine name="keeping" keepPose="true"><state name="lift" clip="lift" next="rest"/><state name="rest"/></machine>
  <machine name="soft" blend="0.2"><state name="rest"/><state name="lift" clip="lift"/></machine>
</animations>)";

/// Runs `action` when its object is switched on.
struct OnEnable final : Component {
    // Must be set before the object is switched on, as calling an empty std::function throws. The
    // tests add the component to an inactive object for that reason.
    std::function<void()> action;

    void onEnable() override { action(); }
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { provide("animations/test.xml", CLIPS); }

    /// Builds a figure with that component. The hand on its arm lies deeper than its spare one.
    template <class T>
    T& figureWith(const std::string& component) {
        // The values are chosen to show what a clip leaves alone: a depth of 9, an arm turned by
        // 180 about y, and an alpha of 0x33 / 255 = 0.2.
        figure = build(R"(<object name="figure" position="0 5 9">)" + component + R"(
            <object name="arm" position="0 20" rotation="0 180 10">
              <SpriteRenderer color="#ffffff33"/>
              <object name="hand" position="0 0 -3" active="false"><Image/></object>
            </object>
            <object name="hand" picture="cast/borduf-tail" active="false"/></object>)");
        arm = figure->child("arm");
        hand = arm->child("hand");
        spareHand = figure->child("hand");
        return *figure->get<T>();
    }
    Animation& playing(const std::string& clip, const std::string& more = "") {
        // The quote after the clip's name closes its attribute, so that more can hold further
        // attributes.
        return figureWith<Animation>(R"(<Animation playOnStart="true" clip="test/)" + clip + "\" " + more +
                                     "/>");
    }
    Animator& running(const std::string& machine) {
        return figureWith<Animator>(R"(<Animator machine="test/)" + machine + "\"/>");
    }
    Vec3 placeAfter(int frames) {
        // "slide" covers 60 units in 1 second, so at normal speed one frame moves the figure by 1.
        runFrames(frames);
        return figure->localPosition();
    }

    Ref<Object> figure, arm, hand, spareHand;
};

TEST_F(AnimationTest, CurvesMoveEveryPropertyOfTheNearestDescendantActiveOrNot) {
    const Animation& animation = playing("all");
    // After 0.1 seconds the key at 0.2 hasn't switched the spare hand on, but its picture has
    // already been set while it is inactive.
    runFrames(6);
    EXPECT_FALSE(spareHand->active());
    EXPECT_EQ(spareHand->get<SpriteRenderer>()->picture, findAsset<Picture>("cast/borduf-arm"));
    runFrames(9);
    // After 15 frames the time is 0.25, where the sine has come (1 - cos 45°) / 2 = 0.14645 of the
    // way: 14.645 of 100, 5.858 of 40 and 58.58 of 400 degrees. The position keys have no z, so -3
    // stays.
    EXPECT_THAT(hand->localPosition(), IsNear(14.645f, 5.858f, -3));
    EXPECT_NEAR(hand->localAngle(), 58.58, 0.01);
    EXPECT_EQ(hand->localScale(), Vec3(3));
    // The curve is set on the arm, and its linear 0.75 reaches the hand below it.
    EXPECT_NEAR(*ownAlpha(*hand), 0.75, 1e-4);
    EXPECT_EQ(hand->get<Image>()->picture, findAsset<Picture>("cast/borduf-arm"));
    EXPECT_TRUE(spareHand->active());
    EXPECT_EQ(spareHand->get<SpriteRenderer>()->picture, findAsset<Picture>("cast/borduf-leg"));
    EXPECT_EQ(animation.length(), 2);
}

TEST_F(AnimationTest, AClipEndsOnItsLastPoseAndLetsGoOfTheObject) {
    Animation& animation = playing("slide");
    EXPECT_THAT(placeAfter(30), IsNear(30, 5, 9));
    animation.play();
    // play() doesn't restart a running clip: 30 and 32 frames together pass its end at 60, whereas
    // a restart would give 32.
    EXPECT_THAT(placeAfter(32), IsNear(60, 5, 9));
    EXPECT_FALSE(animation.isPlaying());
    figure->setLocalXY({-8, 5});
    // A finished clip no longer writes its pose, so the place set from outside stays.
    EXPECT_THAT(placeAfter(2), IsNear(-8, 5));
    animation.play();
    // After its end the clip does start from the beginning, so 10 frames give 10.
    EXPECT_THAT(placeAfter(10), IsNear(10, 5));
    animation.stop();
    EXPECT_THAT(placeAfter(10), IsNear(10, 5));
}

TEST_F(AnimationTest, IsScrubbedAtSpeedZeroAndRunsBackwardWithASpeedForEachClip) {
    Animation& animation = playing("slide");
    animation.setSpeed(0);
    // At speed 0 even a time at the very end doesn't finish the clip, so it can be posed in any
    // order.
    for (const float time : {1.0f, 0.0f, 0.5f}) {
        animation.setTime(time);
        EXPECT_THAT(placeAfter(1), IsNear(60 * time, 5));
        EXPECT_TRUE(animation.isPlaying());
    }
    animation.setSpeed(-2);
    // From 0.5 seconds, 10 frames at speed -2 go back by 1/3 second to 1/6, where x is 10.
    EXPECT_THAT(placeAfter(10), IsNear(10, 5));
    EXPECT_THAT(placeAfter(10), IsNear(0, 5));
    EXPECT_FALSE(animation.isPlaying());
    animation.setTime(0.25f);
    // setTime() shows its pose even after the clip has ended, and time doesn't run on from there.
    EXPECT_THAT(placeAfter(3), IsNear(15, 5));

    animation.play(loadAsset<AnimationClip>("test/lift"));
    EXPECT_EQ(animation.speed(), 1);
    animation.play(animation.findClip("test/slide"));
    // "slide" has kept its speed of -2 while "lift" ran at 1. Played backward it starts from its
    // end: 60 - 5 * 2 = 50.
    EXPECT_THAT(placeAfter(5), IsNear(50, 5));
}

TEST_F(AnimationTest, ALoopStartsAtItsPhaseWrapsBothWaysAndMovesAlongWithItsObject) {
    Animation& animation = playing("circle", R"(phase="0.5" speed="2")");
    // The start at 0.5 plus 20 frames at speed 2 makes 1.167, which wraps to 0.167 and gives 10.
    EXPECT_THAT(placeAfter(20), IsNear(10, 5, 9));
    figure->moveBy({1000, 0, 0});
    animation.setSpeed(-1);
    // Going back by 0.333 from 0.167 wraps to 0.833, which is 50 on top of the 1000 that the
    // object was moved.
    EXPECT_THAT(placeAfter(20), IsNear(1050, 5, 9));
    figure->setActive(false);
    runFrames(20);
    figure->setActive(true);
    figure->setActive(false);
    figure->setActive(true);
    // The 20 inactive frames don't count, and switching off and on doesn't take the current offset
    // as a new base: 1050 - 5 = 1045.
    EXPECT_THAT(placeAfter(5), IsNear(1045, 5, 9));
}

TEST_F(AnimationTest, ACurveThatFindsNothingIsOneErrorAndTheOthersPlay) {
    playing("lost");
    EXPECT_THAT(placeAfter(3), IsNear(0, 7));
    // Three frames have run, yet each faulty curve is reported just once.
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("\"test/lost\" finds no object \"wing\""), HasSubstr("no picture")));
}

TEST_F(AnimationTest, ATriggerCountsBeforeTheFirstFrameAndWhileInactive) {
    Animator& animator = running("plain");
    EXPECT_EQ(animator.state(), "rest");
    animator.trigger("raise");
    runFrames();
    EXPECT_THAT(arm->localPosition(), IsNear(0, 100));
    // The clip's -20 degrees read as 340, and the turn of 180 about y is untouched.
    EXPECT_THAT(toEuler(arm->localRotation()), IsNear(0, 180, 340));
    runFor(0.6);
    EXPECT_EQ(animator.state(), "rest");
    // "lift" ends after 0.5 seconds, and the next state has no clip, so the arm returns to its own
    // place.
    EXPECT_THAT(arm->localPosition(), IsNear(0, 20));

    figure->setActive(false);
    animator.trigger("up");
    // The wait is longer than the clip, so finding the arm raised afterwards shows that the
    // state's time stood still while inactive.
    runFor(1);
    figure->setActive(true);
    runFrames();
    EXPECT_THAT(arm->localPosition(), IsNear(0, 100));

    animator.trigger("fly");
    EXPECT_EQ(animator.state(), "lift");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no trigger \"fly\"")));
}

TEST_F(AnimationTest, TheCurrentStateBeginsAgainUnlessItLoops) {
    Animator& animator = running("plain");
    // Three rounds of 20 frames make 1 second, twice the clip's length, so "lift" lasts only
    // because each trigger starts it anew.
    for (int round = 0; round < 3; ++round) {
        animator.trigger("lift");
        runFrames(20);
        EXPECT_EQ(animator.state(), "lift");
    }
    for (int round = 1; round < 3; ++round) {
        animator.trigger("circle");
        // The second trigger doesn't restart the loop: x goes on from 20 to 40.
        EXPECT_THAT(placeAfter(20), IsNear(20 * round, 5));
    }
}

TEST_F(AnimationTest, WhatTheNextStateDoesNotMoveReturnsToRestUnlessThePoseIsKept) {
    Animator& animator = running("plain");
    animator.trigger("all");
    runFor(0.5);
    animator.trigger("lift");
    // One frame is enough, as this machine has no blend: all that "all" had moved and "lift"
    // doesn't is back at rest.
    runFrames();
    EXPECT_THAT(hand->localPosition(), IsNear(0, 0, -3));
    EXPECT_EQ(hand->localScale(), Vec3(1));
    EXPECT_FLOAT_EQ(*ownAlpha(*arm), 0.2f);
    EXPECT_EQ(ownAlpha(*hand), 1);
    EXPECT_FALSE(spareHand->active());
    EXPECT_EQ(spareHand->get<SpriteRenderer>()->picture, findAsset<Picture>("cast/borduf-tail"));

    // This machine names no start and so begins with its first state, "lift". Its pose stays
    // although "rest" has followed.
    const Animator& keeping = running("keeping");
    runFor(1);
    EXPECT_EQ(keeping.state(), "rest");
    EXPECT_THAT(arm->localPosition(), IsNear(0, 100));
}

TEST_F(AnimationTest, StatesBlendTheShortWayRound) {
    Animator& animator = running("soft");
    runFrames();
    for (const auto& [state, y] : {std::pair("lift", 100), {"rest", 20}}) {
        animator.trigger(state);
        // 6 frames are half of the blend of 0.2 seconds: y is midway between 20 and 100, and the
        // angle midway from 10 to -20 is -5, or 355. The long way round would give 175.
        runFrames(6);
        EXPECT_THAT(arm->localPosition(), IsNear(0, 60));
        EXPECT_NEAR(arm->localAngle(), 355, 0.01);
        // Together with the first 6 this makes 13 frames, one more than the 12 of the blend.
        runFrames(7);
        EXPECT_THAT(arm->localPosition(), IsNear(0, y));
    }
}

TEST_F(AnimationTest, WhatAClipSwitchesOnMayFireTriggersOrDeleteEverything) {
    Animator& animator = running("plain");
    animator.trigger("all");
    // The clip switches the spare hand on at 0.2 seconds, so this trigger arrives while the
    // animator is still applying a pose.
    spareHand->add<OnEnable>().action = [&] { animator.trigger("circle"); };
    runFor(0.5);
    EXPECT_EQ(animator.state(), "circle");
    // Changing to "circle" has put the spare hand back to rest, which is inactive.
    EXPECT_FALSE(spareHand->active());

    animator.trigger("all");
    spareHand->get<OnEnable>()->action = [] { scene().clear(); };
    // The earlier figure is still in the scene and clears it when its clip switches the hand on.
    // The new figure, with its own running clip, is deleted in that same step, and its reference
    // then reads as false.
    playing("circle");
    runFor(0.5);
    EXPECT_FALSE(figure);
}

TEST_F(AnimationTest, DamageIsReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<curve x="1: 0; 0: 1"/>)", "run forward"},
        {R"(<curve x="0 1"/>)", "time: value"},
        {R"(<curve x=""/>)", "at least one key"},
        {R"(<curve active="0: yes"/>)", "yes"},
        {R"(<curve position="0: 1 2; 1: 1 2 3"/>)", "z in every key"},
        {R"(<curve picture="0: no/such"/>)", "no/such"},
        {R"(<curve x="0: 1" ease="bounce"/>)", "sine or linear"},
        {R"(<curve angel="0: 1"/>)", "angel"},
        {R"(<key/>)", "<curve>"},
        {R"(</clip><clip name="c">)", "already a clip"},
        {R"(<state name="b" clip="none"/>)", "no clip \"none\""},
        {R"(<state name="b" next="none"/>)", "no state \"none\""},
        {R"(<state name="b" trigger="a"/>)", "two states"},
    };
    for (const auto& [line, complaint] : cases) {
        const std::string faulty = "\n" + line + "\n";
        const bool isState = line.starts_with("<state");
        // The fault goes either into the machine or into the clip, and the other one stays valid.
        // The case that closes the clip and opens another "c" fits in here because the end tag
        // follows it.
        provide("animations/bad.xml", R"(<animations><machine name="m"><state name="a"/>)" +
                                          (isState ? faulty : "") + R"(</machine><clip name="c">)" +
                                          (isState ? "" : faulty) + "</clip></animations>");
        const auto loadIt = [&] {
            // The two calls return different types, so both are cast to void to fit one
            // conditional expression.
            isState ? void(findAsset<StateMachine>("bad/m")) : void(findAsset<AnimationClip>("bad/c"));
        };
        EXPECT_THAT(loadIt, testing::ThrowsMessage<ContentError>(
                                AllOf(HasSubstr("animations/bad.xml:2:"), HasSubstr(complaint))))
            << line;
    }
}

}  // namespace
