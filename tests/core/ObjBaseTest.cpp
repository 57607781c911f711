/*
 * Exercises what game components inherit from ObjBase: freezing a tree, playing sounds and
 * animations, searching, alpha, mirroring, hit tests and reports of missing parts. Trees are built
 * from short XML with inactive, bare or nested objects placed where a walk could go wrong, and the
 * expected lists then show exactly where it went and where it stopped.
 */
#include <set>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ObjBaseTest = GameTest;

TEST_F(ObjBaseTest, FreezingDescendsOnlyThroughWillingComponents) {
    // child passes the freeze on to its inactive grandchild. bare has no ObjBase and deaf ignores
    // the freeze, so neither lets it through to the object below.
    const Ref<Object> top = load(R"(<object name="top"><ObjBase/>
        <object name="child"><ObjBase/><object name="grandchild" active="false"><ObjBase/></object></object>
        <object name="bare"><object name="below-bare"><ObjBase/></object></object>
        <object name="deaf"><ObjBase ignoreFreeze="true"/><object name="below-deaf"><ObjBase/></object></object>
        </object>)");
    // A second ObjBase on the same object; top must still be listed just once.
    top->add<ObjBase>();
    const auto frozenNames = [&] {
        std::vector<std::string> names;
        // Search::All takes in inactive objects, without which grandchild would be missed.
        for (const Ref<ObjBase>& each : top->getAllBelow<ObjBase>(Object::Search::All)) {
            if (each->frozen) names.push_back(each->object().name);
        }
        return names;
    };
    top->get<ObjBase>()->freeze();
    EXPECT_THAT(frozenNames(), ElementsAre("top", "child", "grandchild"));
    top->get<ObjBase>()->unfreeze();
    EXPECT_THAT(frozenNames(), IsEmpty());
}

TEST_F(ObjBaseTest, ADisplacedClipIsRefusedEverywhereForAQuarterSecond) {
    const Asset<AudioClip> pop = loadAsset<AudioClip>("effects/pop");
    Object& first = Object::create("first");
    ObjBase& second = Object::create("second").add<ObjBase>();
    const AudioSource& source = ObjBase::GetAudioSource(second.object());

    ObjBase::PlayAudio(first, pop);
    // Displaces pop on the first object, which bars pop on the second one too. At 0.2 seconds it
    // is still refused there.
    ObjBase::PlayAudio(first, loadAsset<AudioClip>("effects/click"));
    runFor(0.2);
    second.playAudio(pop);
    EXPECT_FALSE(source.isPlaying());

    // At 0.3 seconds the quarter second is over, so only mute keeps pop silent now. Mute is shared
    // by all objects and has to be switched off again.
    runFor(0.1);
    ObjBase::mute() = true;
    second.playAudio(pop);
    EXPECT_FALSE(source.isPlaying());
    ObjBase::mute() = false;
    second.playAudio("effects/click");
    second.playAudio(std::vector{pop});
    second.playAudio("effects/click");  // this way of playing displaces nothing
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(ObjBaseTest, SearchesGoDepthFirstAndStopAtAMatch) {
    const Ref<Object> top = load(R"(<object name="top">
        <object name="A"><object name="B" active="false"><object name="B"/></object></object><object name="B"/>
        </object>)");
    const Ref<Object> inner = top->child(0)->child(0);
    // The inactive B inside A comes before the sibling B, since a branch is followed down before
    // the next one begins.
    EXPECT_EQ(ObjBase::findWithNameDeep(top, "B"), inner);
    // The B nested in inner is left out: the search does not go below a match.
    EXPECT_THAT(ObjBase::findWithNameDeepSet(top, "B"), ElementsAre(inner, top->child(1)));
    // Gives the children of the object named A, not A itself.
    EXPECT_THAT(ObjBase::GetChilds(top, "A"), ElementsAre(inner));
    EXPECT_THAT(ObjBase::GetChilds(top, "C"), IsEmpty());
    EXPECT_EQ(ObjBase::findObjectById(top, inner->id()), inner);
    // Null entries among the roots are passed over.
    EXPECT_EQ(ObjBase::findObjectById({nullptr, top, inner}, inner->id()), inner);
    // Counts the whole tree below top: A and three objects named B.
    EXPECT_EQ(ObjBase::GetChildCount(top), 4);
}

TEST_F(ObjBaseTest, SetsTheAlphaOfATreeMirrorsItAndTestsPoints) {
    const Ref<Object> top =
        load(R"(<object name="top" position="100 0"><ObjBase/><BoxCollider size="40 20 1"/>
        <object name="hand" picture="boot/emblem" position="10 0 -1"><ObjBase/><SphereCollider radius="50"/>
        </object></object>)");
    ObjBase& base = *top->get<ObjBase>();
    base.SetAlpha(0.25f);
    EXPECT_EQ(base.GetAlpha(), 0.25f);
    // An object without a picture counts as fully visible.
    EXPECT_EQ(ObjBase::GetAlpha(camera), 1);

    base.flip();
    // Mirroring turns the hand's offset from 10 to -10, so it lies at 100 - 10 = 90.
    EXPECT_THAT(top->child(0)->position(), IsNear(90, 0, -1));
    // The box reaches 20 to either side of 100 and 10 up and down, so y 9 is inside and y 11
    // outside.
    EXPECT_TRUE(base.PointInRange({119, 9, 0}));
    EXPECT_FALSE(base.PointInRange({119, 11, 0}));
    // Measured from the mirrored centre at 90: 50 is 40 away and within the radius of 50, 30 is 60
    // away and outside.
    EXPECT_TRUE(top->child(0)->get<ObjBase>()->PointInRange({50, 0, 0}));
    EXPECT_FALSE(top->child(0)->get<ObjBase>()->PointInRange({30, 0, 0}));
}

TEST_F(ObjBaseTest, PlaysEveryClipOfAListOnceARoundAndFitsOneToADuration) {
    provide("animations/test.xml", R"(<animations>
        <clip name="a" length="2"/><clip name="b" length="2"/><clip name="c" length="2"/></animations>)");
    std::vector<Asset<AnimationClip>> clips;
    for (const char* name : {"test/a", "test/b", "test/c"}) clips.push_back(loadAsset<AnimationClip>(name));
    ObjBase& player = Object::create("player").add<ObjBase>();
    // Several rounds, because a merely random choice could use each clip once by luck.
    for (int round = 0; round < 4; ++round) {
        std::set<Asset<AnimationClip>> played;
        for (size_t i = 0; i < clips.size(); ++i) {
            player.playAnimation(clips);
            played.insert(player.object().get<Animation>()->clip());
        }
        EXPECT_EQ(played.size(), clips.size());
    }
    ObjBase::PlayAnimation(player.object().get<Animation>(), clips[0], 0.5f);
    // A clip of 2 seconds squeezed into 0.5 has to run four times as fast.
    EXPECT_EQ(player.object().get<Animation>()->speed(), 4);
}

TEST_F(ObjBaseTest, WhatTheSceneLacksIsReportedOnce) {
    struct Needy final : ObjBase {
        Ref<Object> target;
        // A list with something in it passes require(), so no report about steps is expected.
        std::vector<int> steps{1};

        void onFrame() override {
            require(steps, "steps");
            require(target, "target");
            requireObject("hand");
        }
    };
    Object::create("needy").add<Needy>();
    // The checks run in each of three frames, but the missing target and the missing hand are
    // reported once each.
    runFrames(3);
    EXPECT_THAT(takeErrors(),
                ElementsAre(testing::AllOf(HasSubstr("needy"), HasSubstr("target")), HasSubstr("hand")));
}

}  // namespace
