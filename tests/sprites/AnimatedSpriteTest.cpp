/*
 * Checks which pictures an animated sprite shows, in what order, and when its messages are sent.
 * animate() loads a sprite whose pictures are named by digits, and watch() turns a stretch of time
 * into a string of those digits, so a whole run can be compared at once. The picture-list variant
 * at the end is checked against the clock instead.
 */
#include "platform/render/SpriteRenderer.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/SpriteEffects.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class AnimatedSpriteTest : public GameTest {
protected:
    void animate(std::string_view component) {
        // The former sprite listens for "GO" too, so it is removed first.
        ObjBase::Delete(sprite);
        sprite = load(fmt::format(R"(<object>
            <SpriteTextureMap2D material="interface" pictureName="num-0.png"/><BoxCollider/>
            <{} cadersName="num-" startMessage="GO"/>
        </object>)",
                                  component));
    }

    // In "num-0.png" the digit stands at index 4. Only one is read, so pictures have to stay below
    // 10.
    char digit() const { return sprite->get<SpriteTextureMap2D>()->pictureName.at(4); }

    /// The digits that are shown within that time.
    std::string watch(double seconds) {
        // Begins with the picture that is already there and adds only changes, so "121" tells the
        // order but not how long each was shown.
        std::string seen{digit()};
        for (double time = 0; time < seconds; time += FRAME) {
            runFrames();
            if (digit() != seen.back()) seen += digit();
        }
        return seen;
    }

    Ref<Object> sprite;
};

TEST_F(AnimatedSpriteTest, RunsTurnLoopAndStop) {
    // A loop that only goes forward jumps to the first picture in place of showing the last: up to
    // 4 gives "1231". The delays of 5 seconds outlast the watch, so the run appears to end there.
    // A list starts from the sprite's own picture, here 0, and shows its first entry only on the
    // way back.
    const std::pair<const char*, const char*> cases[] = {
        {R"(AnimatedSprite)", "121"},
        {R"(AnimatedSprite lastCader="3" frontAndBack="false")", "123"},
        {R"(AnimatedSprite lastCader="4" frontAndBack="false" loop="true" loopDelay="5")", "1231"},
        {R"(AnimatedSprite lastCader="3" loop="true" loopDelay="0.6")", "1232123"},
        {R"(AnimatedSprite lastCader="4" topCader="3" lastCaderDelay="5")", "123"},
        {R"(AnimatedSpriteCaders caders="5; 7; 9")", "07975"},
    };
    runFor(1);
    for (const auto& [component, expected] : cases) {
        animate(component);
        send("GO");
        EXPECT_EQ(watch(1.08), expected) << component;
    }
}

TEST_F(AnimatedSpriteTest, TheLoopMessageComesAStepAfterTheJumpAndAStopRewinds) {
    animate(R"(AnimatedSprite lastCader="3" frontAndBack="false" loop="true" loopDelay="1" startOnAwake="true"
               onLoopMessage="LOOPED" messagesToStop="REST; HALT")");
    // The jump back to 1 has happened by now, yet no message was sent; it follows with the step to
    // 2.
    EXPECT_EQ(watch(0.5), "121");
    EXPECT_THAT(messages, ElementsAre());
    ASSERT_TRUE(runUntil([&] { return digit() == '2'; }));
    EXPECT_THAT(messages, ElementsAre("LOOPED"));
    send("HALT");
    EXPECT_EQ(watch(2), "1");
}

TEST_F(AnimatedSpriteTest, SwitchOnTapStepsOncePerTapAndSendsOneMessage) {
    animate(R"(AnimatedSprite lastCader="3" switchOnTap="true" onTapMessage="TAP")");
    for (const char* expected : {"2", "3", "2"}) {
        finger.tap({0, 0});
        // The tap has changed the picture before the watch begins, and a single digit means that
        // nothing moves on by itself. After the last picture the direction turns.
        EXPECT_EQ(watch(0.5), expected);
        EXPECT_THAT(takeMessages(), ElementsAre("TAP"));
    }
}

TEST_F(AnimatedSpriteTest, APictureListGoesForthAndBackUntilItIsStopped) {
    const Ref<Object> lamp = load(R"(<object picture="ui/tick">
        <AnimatedSpriteRenderer caders="ui/heart; ui/slot; ui/cross" delay="1" caderDelay="0.2" lastCaderDelay="0.4"/>
    </object>)");
    const auto shows = [&](const char* name) {
        return lamp->get<SpriteRenderer>()->picture == findAsset<Picture>(name);
    };
    // Each time adds to those before it, so the looks are at 0.9, 1.1, 1.3, 1.75, 1.95 and 2.15
    // seconds. The cross arrives at 1.2 and stays for 0.2 + 0.4 seconds, until 1.8, which is why
    // it is still there at 1.75.
    const std::pair<double, const char*> moments[] = {{0.9, "ui/heart"}, {0.2, "ui/slot"},
                                                      {0.2, "ui/cross"}, {0.45, "ui/cross"},
                                                      {0.2, "ui/slot"},  {0.2, "ui/heart"}};
    for (const auto& [seconds, picture] : moments) {
        runFor(seconds);
        EXPECT_TRUE(shows(picture)) << now();
    }
    lamp->get<AnimatedSpriteRenderer>()->Stop();
    // Three seconds are longer than the delay of 1, so a run that was still going would have left
    // the heart.
    EXPECT_FALSE(runUntil([&] { return !shows("ui/heart"); }, 3));
}

}  // namespace
