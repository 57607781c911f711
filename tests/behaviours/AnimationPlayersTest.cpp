/*
 * Plays clips, fades and state machines on a small toy and checks what the player components do
 * with them. A test loads the toy with the components it needs, starts them by a message, a tap or
 * at loading, lets time pass and compares the messages and the state of the toy.
 */
#include "behaviours/AnimationPlayers.h"
#include "platform/audio/AudioSource.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AnimationPlayersTest : public GameTest {
protected:
    AnimationPlayersTest() {
        // Each clip moves the arm from 0 to 100 in one second at an even pace, so the arm's
        // position is also the percentage played.
        provide("animations/toy.xml", R"(<animations>
            <clip name="slide"><curve path="arm" x="0: 0; 1: 100" ease="linear"/></clip>
            <clip name="round" loop="true"><curve path="arm" x="0: 0; 1: 100" ease="linear"/></clip>
            <clip name="lift"><curve path="arm" y="0: 0; 1: 100" ease="linear"/></clip>
            <machine name="moods" start="calm">
                <state name="calm"/><state name="glad"/><state name="sad"/><state name="shy"/>
            </machine></animations>)");
    }

    void loadToy(const std::string& components) {
        // An earlier toy stays in the scene, so a test that goes on sending messages destroys it
        // first.
        toy = load(R"(<object name="toy"><BoxCollider size="100 100 1"/><object name="arm"/>)" + components +
                   "</object>");
    }
    void loadAnimator(const std::string& fields, const std::string& clip = "slide") {
        loadToy(fmt::format(
            R"(<Animation clip="toy/{}"/><ObjectAnimator onFinishMessage="END" onLoopMessage="LOOP"
            messageToStart="GO" messageToStop="STOP" messageToForward="FORTH" messageToBack="BACK" {}/>)",
            clip, fields));
    }
    float armX() const { return toy->child("arm")->localPosition().x; }

    /// What the clip does at each half second past the full one, with the messages in between: ">" is a
    /// forward pass, "<" a backward one and "." none.
    std::string watch(int seconds) {
        const Ref<Animation> anime = toy->get<Animation>();
        std::string seen;
        for (int i = 0; i < seconds; ++i) {
            // The first half second moves the samples to the middle of the passes, where a frame
            // more or less changes nothing.
            runFor(i == 0 ? 0.5 : 1);
            for (const std::string& message : takeMessages()) seen += message;
            seen += !anime->isPlaying() ? '.' : anime->speed() > 0 ? '>' : '<';
        }
        return seen;
    }

    Ref<Object> toy;
};

TEST_F(AnimationPlayersTest, AnAnimatorPlaysItsPasses) {
    // One pass ends at 1 s, so the sample at 1.5 s takes in END before its dot. With a delay of 2
    // the passes start at 0 and 2 s and END shows up at 4.5 s, so the delay counts from start to
    // start. Half the speed stretches a pass over two samples.
    const std::pair<const char*, const char*> plays[] = {
        {"", ">END....."},
        {R"(playNumber="3")", ">>>END..."},
        {R"(playNumber="2" delayAnimation="2")", ">.>.END.."},
        {R"(frontAndBack="true" playNumber="2")", "><<END..."},
        {R"(isLoop="true")", ">LOOP>LOOP>LOOP>LOOP>LOOP>"},
        {R"(isLoop="true" frontAndBack="true")", "><LOOP><LOOP><"},
        {R"(speedRate="0.5")", ">>END...."},
    };
    for (const auto& [fields, expected] : plays) {
        loadAnimator(fields);
        send("GO");
        EXPECT_EQ(watch(6), expected) << fields;
        toy->destroy();
    }
}

TEST_F(AnimationPlayersTest, ATapStartsAnAnimatorAndASecondOneRunsItBackFromTheEnd) {
    loadAnimator("");
    const Ref<ObjectAnimator> animator = toy->get<ObjectAnimator>();
    // The actions write into the list of messages, so that the order among them is checked too.
    animator->onFinishAction = [&] { messages.emplace_back("plain"); };
    animator->onFinishActionId = [&](int id) { messages.emplace_back(id == toy->id() ? "id" : "wrong id"); };
    finger.tap(*toy);
    runFor(0.2);
    EXPECT_NEAR(armX(), 25, 5);
    finger.tap(*toy);
    // The second tap jumps from about 25 to the end and runs back from there. The forward pass
    // that it cuts short reports nothing, so each notice comes once.
    EXPECT_GT(armX(), 90);
    runFor(1.1);
    EXPECT_EQ(armX(), 0);
    EXPECT_THAT(takeMessages(), ElementsAre("plain", "id", "END"));
}

TEST_F(AnimationPlayersTest, MessagesSetTheDirectionAndStopAnAnimator) {
    loadAnimator(R"(isLoop="true")");
    send("BACK");
    EXPECT_EQ(watch(1), "<");
    send("FORTH");
    send("STOP");
    // STOP lets the pass in progress finish, and END follows it.
    EXPECT_EQ(watch(3), ">END..");

    toy->destroy();
    loadAnimator(R"(playOnAwake="true")", "round");
    EXPECT_EQ(watch(2), ">>");
    // This clip loops by itself and so has no end to wait for: STOP must bring END at once.
    send("STOP");
    EXPECT_THAT(takeMessages(), ElementsAre("END"));
}

TEST_F(AnimationPlayersTest, ALoopCanBeStoppedFromItsOwnNotice) {
    loadAnimator(R"(isLoop="true" playOnAwake="true")");
    // Stopping from within the notice must keep the next pass from starting, and END must still
    // come.
    toy->get<ObjectAnimator>()->onLoopAction = [&] { send("STOP"); };
    EXPECT_EQ(watch(3), ">LOOPEND..");
}

TEST_F(AnimationPlayersTest, AnAnimatorWithoutAClipSaysSoOnceAndRests) {
    loadToy(R"(<ObjectAnimator playOnAwake="true" onFinishMessage="END"/>)");
    // The toy has already tried to play on awaking, so the tap is a second attempt and must not
    // add another error.
    finger.tap(*toy);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Animation")));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(AnimationPlayersTest, AFadeRisesFallsAndLoops) {
    loadToy(R"(<SpriteRenderer/><ObjectAnimatorFade fadeTime="2" alphaFrom="0.5" frontAndBack="true"
        messageToStart="GO" onFinishMessage="END" onLoopMessage="LOOP"/>)");
    const Ref<ObjectAnimatorFade> fade = toy->get<ObjectAnimatorFade>();
    send("GO");
    runFor(0.5);
    fade->Pause();
    runFor(1);
    // The two seconds cover the way up and back, so the rise from 0.5 to 1 takes one second and is
    // half done here, at 0.75. The paused second does not count.
    EXPECT_NEAR(ObjBase::GetAlpha(toy), 0.75, 0.02);
    fade->UnPause();
    runFor(1.4);
    EXPECT_THAT(messages, IsEmpty());
    runFor(1);
    EXPECT_THAT(takeMessages(), ElementsAre("END"));
    EXPECT_EQ(ObjBase::GetAlpha(toy), 0.5f);

    fade->isLoop = true;
    finger.tap(*toy);
    runFor(4.5);
    EXPECT_THAT(takeMessages(), ElementsAre("LOOP", "LOOP"));
}

TEST_F(AnimationPlayersTest, APlayerTakesItsClipsInTurnOrByMessage) {
    loadToy(R"(<ObjectAnimationPlayer clips="toy/slide; toy/lift" messagesToStart="SLIDE; LIFT"/>)");
    const Ref<ObjectAnimationPlayer> player = toy->get<ObjectAnimationPlayer>();
    for (const int expected : {0, 1, 0}) {
        finger.tap(*toy);
        EXPECT_EQ(toy->get<Animation>()->clip(), player->clips[expected]);
    }
    send("LIFT");
    runFor(0.5);
    EXPECT_THAT(toy->child("arm")->localXY(), IsWithin(3, 0, 50));
    EXPECT_TRUE(player->IsPlaying());
    // There is no clip 5: the player stops and keeps its index.
    player->Play(5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetPlayingIndex(), 1);
}

TEST_F(AnimationPlayersTest, EveryTriggerOfAMessageFiresBeforeAnyRepeats) {
    loadToy(R"(<Animator machine="toy/moods"/><ObjectAnimatorTrigger animator="#"><triggerPairs>
        <item message="POKE" trigger="glad"/><item message="HUSH" trigger="calm" audio="effects/pop"/>
        <item message="POKE" trigger="sad"/><item message="POKE" trigger="shy"/>
        </triggerPairs></ObjectAnimatorTrigger>)");
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> states;
        for (int i = 0; i < 3; ++i) {
            send("POKE");
            states.emplace_back(toy->get<Animator>()->state());
        }
        EXPECT_THAT(states, UnorderedElementsAre("glad", "sad", "shy"));
    }
    send("HUSH");
    send("OTHER");
    EXPECT_EQ(toy->get<Animator>()->state(), "calm");
    // The toy was loaded without an AudioSource, so the trigger must have brought one.
    EXPECT_TRUE(toy->get<AudioSource>()->isPlaying());
}

TEST_F(AnimationPlayersTest, TheSpeedOfAClipFollowsTheMotion) {
    const auto speedAfter = [&](Vec3 step) {
        toy->moveBy(step);
        runFrames();
        return toy->get<Animation>()->speed();
    };
    loadToy(R"(<Animation clip="toy/round"/><ObjectAnimateOnSpeed anime="#" rate="0.01"/>)");
    // Five units in a sixtieth of a second are 300 a second, and times 0.01 that makes 3. The step
    // (-3, 4) is just as long but goes left, hence the minus.
    EXPECT_NEAR(speedAfter({0, 5, 0}), 3, 0.01);
    EXPECT_NEAR(speedAfter({-3, 4, 0}), -3, 0.01);

    loadToy(R"(<Animation clip="toy/round"/><ObjectAnimatorOnMove rate="0.01 0 0"/>)");
    // Here each axis has its own rate: -3 times 60 times 0.01 is -1.8, and a step in y counts for
    // nothing.
    EXPECT_NEAR(speedAfter({-3, 4, 0}), -1.8, 0.01);
    EXPECT_NE(armX(), 0);
    EXPECT_EQ(speedAfter({0, 5, 0}), 0);
}

}  // namespace
