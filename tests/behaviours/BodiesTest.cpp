/*
 * Steers a fish by tilt and drag, hangs a load on a chain and drops things into a basket, then
 * checks speeds, places, sounds and messages. The fish has a maximum velocity of 400 by 300, and
 * the velocities expected from it are parts of that.
 */
#include <set>

#include "behaviours/Bodies.h"
#include "core/PUBLIC.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BodiesTest : public GameTest {
protected:
    void loadFish(const std::string& fields, const std::string& components = "") {
        fish = load(R"(<object><RigidBody/><ObjectAccelerated maxVelocity="400 300" )" + fields + "/>" +
                    components + "</object>");
    }
    Vec2 velocity() const { return fish->get<RigidBody>()->velocity(); }
    Vec2 velocityAt(Vec2 tilt) {
        input().setAcceleration({tilt, -0.5f});
        runFrames();
        return velocity();
    }

    Ref<Object> fish;
};

TEST_F(BodiesTest, TiltCountsFromHowTheDeviceWasHeldAtTheStart) {
    input().setAcceleration({0, -0.5f, -0.5f});
    loadFish(R"(startOnAwake="false" messageToStart="GO" precision="0.1 0.1" onOutOfScreenMessage="OUT")");
    EXPECT_THAT(velocityAt({1, 1}), IsNear(0, 0));
    send("GO");
    // The tilt of -0.5 at the start counts as rest: being 0.05 and 0.02 away from it stays below
    // the precision of 0.1.
    EXPECT_THAT(velocityAt({0.05f, -0.48f}), IsNear(0, 0));
    // -0.75 is halfway from -0.5 to -1, and gives half of 300.
    EXPECT_THAT(velocityAt({0.5f, -0.75f}), IsNear(200, -150));
    EXPECT_THAT(velocityAt({0, 1}), IsNear(0, 300));
    runFor(1);
    // The fish shrinks as it rises: at y 300 the scale is about 0.55.
    EXPECT_NEAR(fish->localScale().x, 0.75 - fish->xy().y / 1536, 0.001);
    EXPECT_TRUE(messages.empty());
    runFor(1);
    EXPECT_THAT(messages, ElementsAre("OUT"));
}

TEST_F(BodiesTest, ADragSteersMirrorsAndAnimatesWithoutASensor) {
    provide("animations/toy.xml", R"(<animations><clip name="swim" loop="true" length="1"/></animations>)");
    loadFish(R"(yFrom="0" yTo="0" flipToDirection="true" syncAnimation="true")",
             R"(<Animation clip="toy/swim" speed="2"/>)");
    finger.drag({300, 0}, {44, 0});
    EXPECT_THAT(velocity(), IsNear(-200, 0));
    // The speed 200 is 0.4 of 500, the length of (400, 300), and times the clip's own speed of 2
    // that gives 0.8.
    EXPECT_FLOAT_EQ(fish->get<Animation>()->speed(), 0.8f);
    finger.lift();
    EXPECT_THAT(velocity(), IsNear(0, 0));
    // At rest the fish must keep facing left.
    for (int i = 0; i < 2; ++i) {
        runFrames();
        EXPECT_THAT(fish->localScale(), IsNear(-1, 1, 1));
    }
}

TEST_F(BodiesTest, EachTurnPlaysTheNextMovementSound) {
    loadFish(R"(audioMove="effects/pop; effects/bump")", "<AudioSource/>");
    const Ref<AudioSource> source = fish->get<AudioSource>();
    std::set<Asset<AudioClip>> heard;
    // Right, then left: each turn must start a sound, and holding the same tilt for 2 s must not
    // start it again.
    for (const float tilt : {0.1f, -0.1f}) {
        velocityAt({tilt, 0});
        EXPECT_TRUE(source->isPlaying());
        heard.insert(source->clip());
        runFor(2);
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BodiesTest, AChainHoldsItsLoadAndSwingsWithIt) {
    provide("templates/chain1.xml", R"(<object name="chain1">
        <SpriteTextureMap2D material="things" pictureName="coin.png"/></object>)");
    provide("templates/chain2.xml", R"(<object name="chain2" picture="things/bubble"/>)");
    const Ref<Object> hook = build(R"(<object position="0 300"><ObjectChains chainDistance="60"/>
        <object name="load" picture="things/crab"><SphereCollider radius="20"/></object></object>)");
    const Ref<Object> first = hook->child("chain1");
    const Ref<Object> last = first->child("chain2")->child("chain1");
    const Ref<Object> hung = hook->child("load");
    // The load hangs as far below the last link as that link's picture is high.
    const float drop = PUBLIC::getSpriteSize(last).y;
    // Three links, 60 apart below 300, put the last one at 120, and the two templates take turns.
    // Each link is a child of the one before, but the load stays a child of the hook.
    EXPECT_THAT(last->position(), IsNear(0, 120));
    runFor(1);
    EXPECT_THAT(hung->position(), IsWithin(1, 0, 120 - drop));

    hung->get<RigidBody>()->setVelocity({600, 0, 0});
    runFor(0.3);
    EXPECT_GT(hung->xy().x, 40);
    // The first link keeps its place, so the swing happens below it, with the distances between
    // the parts nearly unchanged.
    EXPECT_THAT(first->position(), IsNear(0, 240));
    EXPECT_NEAR(distance(last->xy(), last->parent()->xy()), 60, 3);
    EXPECT_NEAR(distance(hung->xy(), last->xy()), drop, 3);
    EXPECT_TRUE(runUntil([&] { return hung->xy().x < -20; }, 2));
}

TEST_F(BodiesTest, AChainWithoutItsTemplatesIsLeftOut) {
    const Ref<Object> hook = load(R"(<object><ObjectChains chainName1="NOTHING"/><object/></object>)");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("NOTHING")));
    // The chain is left out as a whole, and the child that was there stays.
    EXPECT_EQ(hook->childCount(), 1);
}

TEST_F(BodiesTest, CollisionsAreRelayedUnlessFrozen) {
    const Ref<ObjectCollider> basket =
        load(R"(<object><BoxCollider size="500 50 50"/><ObjectCollider/></object>)")->get<ObjectCollider>();
    std::vector<std::string> caught;
    basket->onCollision = [&](Object& other) {
        caught.push_back(other.name);
        other.destroy();
    };
    for (const char* name : {"apple", "pear"}) {
        load(fmt::format(
            R"(<object name="{}" position="0 99"><SphereCollider radius="9"/><RigidBody/></object>)", name));
        runFor(1);
        // Frozen once the apple is caught, so the pear, which falls the same way, must not be
        // reported.
        basket->freeze();
    }
    EXPECT_THAT(caught, ElementsAre("apple"));
}

}  // namespace
