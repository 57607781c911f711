/*
 * Samples the alpha of pictures over time and compares it with the curve that each fade should
 * follow, then checks that what is invisible can't be tapped. The table-driven tests place a new
 * object for each row, start it by message and sample at once, so sample times count from the
 * start. The alpha is read from the last child, which shows that a fade reaches beyond the object
 * itself.
 */
#include "behaviours/Fades.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr std::string_view PICTURE = R"(picture="interface/num-0")";
constexpr std::string_view TWO_PICTURES =
    R"(<object picture="interface/num-0"/><object picture="interface/num-1"/>)";

class FadesTest : public BehaviourTest {
protected:
    // Each row adds fields to a common set; the messages are compared in order, and a row that
    // leaves them out expects none.
    struct Case {
        std::string fields;
        std::vector<float> alphas;
        std::vector<std::string> sent = {};
    };

    /// The alpha of the last child, every half second from now.
    std::vector<float> sample(size_t count) {
        std::vector<float> alphas;
        while (alphas.size() < count) {
            runFrames(30);
            alphas.push_back(ObjBase::GetAlpha(thing->children().back()));
        }
        return alphas;
    }
};

TEST_F(FadesTest, ASineFadeEndsAtTheRightEndAndSaysSo) {
    // The curve is a quarter sine: halfway through a one-second fade down the alpha is 1 - sin 45°
    // = 0.29, and on the way up it is 0.71. In the looping row with 0.7 seconds, half a second
    // gives sin 64° = 0.9, and two rises are complete by 1.5 seconds.
    const Case cases[] = {
        {"", {0.29f, 0, 0.29f, 1, 1}, {"UP"}},
        {R"(oneWay="true")", {0.29f, 0, 0}, {"DOWN"}},
        {R"(fadeUpFirst="true")", {0.71f, 1, 0.71f, 0, 0}, {"DOWN"}},
        {R"(fadeUpFirst="true" oneWay="true" loop="true" fadeTime="0.7")",
         {0.9f, 0.61f, 0.18f},
         {"UP", "UP"}},
        {R"(fadeChilds="false")", {1, 1}},
        {R"(blockTapAction="true")", {1, 1}},
        {R"(oneWay="true" fadeTime="0")", {0}, {"DOWN"}},
    };
    for (const Case& each : cases) {
        place<ObjectFade>(
            R"(messageToStart="GO" messageRiseFinish="UP" messageFadeFinish="DOWN" )" + each.fields, "",
            TWO_PICTURES);
        send("GO");
        EXPECT_THAT(sample(each.alphas.size()), Pointwise(FloatNear(0.06f), each.alphas)) << each.fields;
        EXPECT_EQ(takeMessages(), each.sent) << each.fields;
    }
}

TEST_F(FadesTest, WhatHasFadedOutCannotBeTapped) {
    const std::string fields = R"(startOnAwake="true" oneWay="true" disableColliderOnTransparent="true")";
    place<ObjectFade>(fields, PICTURE);
    // The hit before the fade proves that the later miss comes from the fading.
    EXPECT_EQ(TouchObject::hitObject(toScreen({})), thing);
    runFor(1.1);
    EXPECT_FALSE(TouchObject::hitObject(toScreen({})));
    place<ObjectFadeTween>(fields, PICTURE);
    runFor(1.1);
    EXPECT_FALSE(TouchObject::hitObject(toScreen({})));
}

TEST_F(FadesTest, AnEvenFadeCountsItsCyclesOnceForAllChildren) {
    // These fades are linear, hence 0.5 at half time. Two cycles take eight samples; if both
    // children added to the count, the fade would stop after the first. With a lower limit of 0.4
    // the middle is 0.7. When the start message is also the stop message, the fade still finishes
    // its way down and then rests at 0.
    const Case cases[] = {
        {"", {0.5f, 0, 0.5f, 1, 1}},
        {R"(fadeCountMax="2")", {0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
        {R"(oneWay="true")", {0.5f, 0, 0}},
        {R"(fadeUpFirst="true")", {0.5f, 1, 0.5f, 0, 0}},
        {R"(loop="true" alphaMin="0.4" alphaMax="-1")", {0.7f, 0.4f, 0.7f, 1, 0.7f}},
        {R"(loop="true" messageToStop="GO")", {0.5f, 0, 0}},
    };
    for (const Case& each : cases) {
        place<ObjectFadeTween>(R"(messageToStart="GO" )" + each.fields, "", TWO_PICTURES);
        send("GO");
        EXPECT_THAT(sample(each.alphas.size()), Pointwise(FloatNear(0.08f), each.alphas)) << each.fields;
    }
}

TEST_F(FadesTest, ThreeBlinksEndAtTheFirstAlpha) {
    // An alpha other than 1 shows that the blinking ends at the object's own value.
    place<ObjectBlink>("", std::string(PICTURE) + R"( alpha="0.8")");
    finger.tap(*thing);
    int blinks = 0;
    bool wasDark = false;
    for (int frame = 0; frame < 70; ++frame) {
        runFrames();
        const bool isDark = ObjBase::GetAlpha(thing) < 0.05f;
        // The exchange stores the new reading and returns the old one, so only a change from light
        // to dark counts, however many frames the dark lasts.
        if (!std::exchange(wasDark, isDark) && isDark) ++blinks;
    }
    EXPECT_EQ(blinks, 3);
    runFor(0.1);
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(thing), 0.8f);
}

TEST_F(FadesTest, AHiddenTreeIsNeitherSeenNorTapped) {
    const auto hider = place<ObjectHider>(R"(hideOnAwake="true" messageToSwitch="SWITCH" messageToHide="HIDE"
        onTapMessage="TAP" audioAction="effects/pop" hideAudio="effects/whoosh")",
                                          "", TWO_PICTURES);
    const Ref<Renderer> picture = thing->child(1)->get<Renderer>();
    // This tap on the hidden object must stay silent: the later check allows one TAP for both
    // taps.
    finger.tap(*thing);
    EXPECT_FALSE(picture->enabled());

    send("SWITCH");
    EXPECT_TRUE(picture->enabled());
    EXPECT_EQ(thing->get<AudioSource>()->clip(), hider->audioAction);
    finger.tap(*thing);
    EXPECT_THAT(messages, ElementsAre("TAP"));

    send("HIDE");
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(thing->get<AudioSource>()->clip(), hider->hideAudio);
}

}  // namespace
