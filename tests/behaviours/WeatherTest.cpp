/*
 * Runs particle, smoke, snow and rain emitters for set times and checks how many items live, where
 * they have drifted and how visible they are. The expected values follow from the fields given to
 * the emitter, so a change of a delay, speed or lifetime means working out the numbers again.
 */
#include "behaviours/AnimationPlayers.h"
#include "behaviours/Weather.h"
#include "support/BehaviourTest.h"

namespace {

class WeatherTest : public BehaviourTest {
protected:
    // The sample is the emitter's own inactive child, named by "#puff".
    void placeSmoke(std::string_view fields) {
        place<ObjectSmoke>(fmt::format(R"(sample="#puff" {})", fields), R"(position="100 0")",
                           R"(<object name="puff" picture="ui/glow" active="false"/>)");
    }

    std::vector<Ref<ObjectSmokeSample>> clouds() { return root->getAllBelow<ObjectSmokeSample>(); }
};

TEST_F(WeatherTest, ParticlesUseEveryPictureAndVanishWithoutTheirEmitter) {
    place<ObjectParticle>(R"(material="interface" sprName="num-" startOnAwake="true" size="0 0" delayMin="0.5"
        delayMax="0.5" speedMin="100 -50" speedMax="100 -50" timeMin="2")");
    // With a delay of 0.5 the births fall at about 0.5, 1.0 and 1.5, so the oldest particle is 1.1
    // seconds old and, at speed 100, near x 110.
    runFor(1.6);
    const Ref<Object> particles[] = {scene().find("num-1"), scene().find("num-2"), scene().find("num-3")};
    float farthest = 0;
    // Which picture came first is not fixed, so the farthest is sought among the three. The speed
    // of 100 by -50 puts y at minus half of x.
    for (const auto& particle : particles) {
        ASSERT_TRUE(particle);
        EXPECT_NEAR(particle->xy().y, -particle->xy().x / 2, 0.01);
        farthest = std::max(farthest, particle->xy().x);
    }
    EXPECT_NEAR(farthest, 110, 5);

    // Particles outlive neither their time nor the emitter for long: the Refs must be empty two
    // seconds later.
    ObjBase::Delete(thing);
    runFor(2);
    for (const auto& particle : particles) EXPECT_FALSE(particle);
}

TEST_F(WeatherTest, SmokePausesAfterItsDurationAndResumes) {
    placeSmoke(R"(duration="1.8" cloudLifeTime="20" stateSwitchMessage="SWITCH" messageToPause="PAUSE")");
    // Clouds live for 20 seconds, so the count only grows. It stands at 3 because emission stopped
    // after 1.8 seconds; SWITCH then resumes it for 0.7 seconds, which adds two.
    runFor(4);
    EXPECT_EQ(clouds().size(), 3);
    send("SWITCH");
    runFor(0.7);
    send("PAUSE");
    runFor(2);
    EXPECT_EQ(clouds().size(), 5);
}

TEST_F(WeatherTest, ACloudDriftsGrowsFadesAndGoes) {
    placeSmoke(
        R"(playOnStart="false" windDirection="0" sampleAlfaFrom="0" scaleSpeed="0" cloudLifeTime="10")");
    // Made by hand with playOnStart off, so that this cloud's age is known to the frame.
    const auto cloud = thing->get<ObjectSmoke>()->generateCloud(0);
    EXPECT_EQ(ObjBase::GetAlpha(cloud), 0);
    // The emitter moves up but the cloud's y stays near 0, so a cloud does not follow its emitter.
    thing->setXY({0, 300});
    runFor(5);
    EXPECT_THAT(cloud->position(), IsWithin(5, 100 + 625, 0));
    EXPECT_NEAR(cloud->localScale().x, 1.5 * 0.95, 0.09);
    // 5/6 after 5 seconds fits an even rise from 0 over six. At 8.5 seconds it has sunk to 0.5,
    // and at 10.1 its lifetime of 10 is over.
    EXPECT_NEAR(ObjBase::GetAlpha(cloud), 5.0 / 6, 0.01);
    runFor(3.5);
    EXPECT_NEAR(ObjBase::GetAlpha(cloud), 0.5, 0.02);
    runFor(1.6);
    EXPECT_FALSE(cloud);
}

TEST_F(WeatherTest, BurstsKeepTheirDistanceAndTheirItemsGo) {
    place<ObjectSnowFallGenerator>(
        R"(messageToStart="SNOW" moveVector="0 -200" moveTimeMin="2" moveTimeMax="2")", "",
        R"(<object name="flake"/>)");
    send("SNOW");
    finger.tap(*thing);
    // The message and the tap right after it give five flakes together, not ten. The extra child
    // is the inactive sample, which stays first.
    ASSERT_EQ(thing->childCount(), 1 + 5);
    EXPECT_FALSE(thing->child(0)->active());
    EXPECT_TRUE(thing->child(1)->active());
    runFor(1);
    // Half of the two-second move covers half of -200.
    EXPECT_THAT(thing->child(1)->position(), IsWithin(8, 0, -100));
    finger.tap(*thing);
    EXPECT_EQ(thing->childCount(), 1 + 10);
    // Both bursts are over by now, at ages of 3.1 and 2.1 seconds, and just the sample remains.
    runFor(2.1);
    EXPECT_EQ(thing->childCount(), 1);
}

TEST_F(WeatherTest, AShowerShowsForItsFirstHalfAndThenEnds) {
    place<ObjectRain>(R"(messageToStart="RAIN" onFinishMessage="DRY" animationSpeedRate="2")", "",
                      R"(<object><SpriteTextureMap2D material="ui" pictureName="glow.png"/></object>)");
    EXPECT_EQ(ObjBase::GetAlpha(thing), 0);
    EXPECT_EQ(thing->get<ObjectAnimator>()->speedRate, 2);
    send("RAIN");
    EXPECT_TRUE(thing->get<ObjectAnimator>()->isLoop);
    runFor(0.35);
    EXPECT_EQ(ObjBase::GetAlpha(thing), 1);
    runFor(1.3);
    EXPECT_EQ(ObjBase::GetAlpha(thing), 1);
    // Visible at 1.65 seconds and hidden at 2.05, while the object itself lives on for up to two
    // seconds more before it sends DRY and goes. The alpha may end a little below zero, hence the
    // loose check.
    runFor(0.4);
    EXPECT_LE(ObjBase::GetAlpha(thing), 0);
    runFor(2);
    EXPECT_FALSE(thing);
    EXPECT_THAT(messages, testing::ElementsAre("DRY"));
}

}  // namespace
