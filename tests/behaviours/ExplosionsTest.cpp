/*
 * Sets off explosions by tap, contact and message, then follows the pieces and the exploded object
 * until they are gone. Pieces are found through the scene by their falling component, while the
 * jar and its crash picture sit under a shelf, so the two can be checked apart. Much depends on
 * time: the object turns invisible at once, but it is deleted, and its message sent, only later.
 */
#include "behaviours/Explosions.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ExplosionsTest : public GameTest {
protected:
    /// Its pieces are the digits.
    void loadJar(const std::string& fields) {
        shelf = load(R"(<object><object name="jar" position="100 50">
            <SpriteTextureMap2D material="interface" pictureName="num-8.png"/><BoxCollider size="100 100 1"/>
            <ObjectExplosionSprite pieceName="num-" startMessage="BANG" onExplodeMessage="GONE" )" +
                     fields + "/></object></object>");
        // Loading again replaces both references while the old shelf stays in the scene, so a test
        // that loads twice must expect leftovers.
        jar = shelf->child("jar");
    }
    static std::vector<Ref<ObjectFallSimple>> pieces() { return scene().findAll<ObjectFallSimple>(); }
    static std::string pictureOf(const Object& object) {
        return object.get<SpriteTextureMap2D>()->pictureName;
    }

    Ref<Object> shelf, jar;
};

TEST_F(ExplosionsTest, ATappedObjectVanishesAtOnceAndGoesWhenItsSoundHasEnded) {
    loadJar(R"(audioAction="effects/crash" crashSpriteName="cross-red" pieceNTo="5" piecesMixed="false")");
    finger.tap(*jar);
    // The jar has to outlive its picture and collider so that its sound can play to the end.
    EXPECT_FALSE(jar->get<Renderer>()->enabled());
    EXPECT_FALSE(jar->get<Collider>()->enabled());
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(pictureOf(*shelf->child(1)), "cross-red.png");
    EXPECT_THAT(shelf->child(1)->position(), IsNear(100, 50));

    ASSERT_THAT(pieces(), SizeIs(20));
    for (int i = 0; i < 20; ++i) {
        const Object& piece = *root->child(fmt::format("jar piece{}", i));
        // Unmixed pieces first run through the whole range in order, from num-1 for piece 0 to
        // num-5 for piece 4. The rest are drawn at random, where the upper number 5 is left out.
        EXPECT_THAT(pictureOf(piece),
                    testing::MatchesRegex(i < 5 ? fmt::format("num-{}.png", i + 1) : "num-[1-4].png"));
        EXPECT_THAT(piece.position(), IsWithin(50, 100, 50));
        EXPECT_NEAR(piece.localScale().x, 0.75, 0.25);
    }
    runFor(2.6);
    EXPECT_FALSE(jar);
    EXPECT_THAT(messages, ElementsAre("GONE"));
    EXPECT_THAT(pieces(), SizeIs(20));
    runFor(0.8);
    EXPECT_THAT(pieces(), IsEmpty());
}

TEST_F(ExplosionsTest, AnObjectThatStaysExplodesOnlyOnceWithinItsDelay) {
    loadJar(R"(killOnExplode="false" pieceNumber="1" pieceLifeTime="10")");
    // The taps come at 0, 1 and 2 seconds. The second falls within the delay and adds nothing, the
    // third explodes again; the long piece lifetime keeps the first piece in the count.
    for (const size_t expected : {1, 1, 2}) {
        finger.tap(*jar);
        EXPECT_THAT(pieces(), SizeIs(expected));
        runFor(1);
    }
}

TEST_F(ExplosionsTest, AContactCountsAsATap) {
    loadJar(R"(explodeOnTap="false" onTapMessage="KNOCK" audioAction="effects/pop")");
    const std::string stone =
        R"(<object position="100 150"><SphereCollider radius="9"/><RigidBody/></object>)";
    const Ref<Object> firstStone = load(stone);
    runFor(1);
    EXPECT_THAT(takeMessages(), ElementsAre("KNOCK"));
    EXPECT_THAT(pieces(), IsEmpty());
    EXPECT_FALSE(jar->get<AudioSource>());
    // The start message explodes the jar even with explodeOnTap off, and it sends the tap message
    // as well.
    send("BANG");
    EXPECT_THAT(takeMessages(), ElementsAre("KNOCK"));
    EXPECT_THAT(pieces(), SizeIs(20));
    EXPECT_TRUE(jar->get<AudioSource>()->isPlaying());

    // The first stone must go, or it could touch the new jar before the second one does.
    firstStone->destroy();
    loadJar("");
    load(stone);
    runFor(1);
    EXPECT_FALSE(jar);
}

TEST_F(ExplosionsTest, AShardFliesTowardItsPlaceInThePictureAndTurnsAboutItsOwnMiddle) {
    provide("textures/shards.png", *content().read("textures/interface.png"));
    provide("materials/shards.xml", R"(<material texture="shards"/>)");
    // The frame is 20 wide in an 80 wide source, with its middle 30 left of the picture's middle:
    // it touches the left edge.
    provide("textures/shards.plist",
            R"(<plist version="1.0"><dict><key>frames</key><dict><key>shard.png</key><dict>
        <key>spriteOffset</key><string>{-30,0}</string><key>spriteSize</key><string>{20,20}</string>
        <key>spriteSourceSize</key><string>{80,80}</string><key>textureRect</key><string>{{0,0},{20,20}}</string>
        </dict></dict></dict></plist>)");
    load(
        R"(<object name="pot" picture="shards/shard"><ObjectExplosionSprite startMessage="BANG" pieceName="shard"
        pieceNFrom="-1" pieceNumber="1" startFromCenter="true" epicenter="0 7 0"/></object>)");
    send("BANG");
    Object& shard = *root->child("pot piece0");
    // The shard starts at the epicentre rather than at its place in the picture; that place only
    // gives the direction, here to the left.
    EXPECT_THAT(shard.position(), IsNear(0, 7));
    runFor(1);
    EXPECT_NEAR(shard.xy().x, -150, 50);
    EXPECT_NEAR(angleFromTo(0, shard.localAngle()), 1, 5);
    // A new box collider centred on zero shows that the picture's offset no longer applies, so the
    // shard turns about its own middle.
    EXPECT_THAT(shard.add<BoxCollider>().center(), IsNear(0, 0));
}

TEST_F(ExplosionsTest, AnObjectFliesApartIntoItsParts) {
    const Ref<Object> cart = load(R"(<object><BoxCollider size="100 100 1"/><ObjectExplosionChilds/>
        <object name="left" position="-40 0"><TouchObject/><object name="right" position="80 0"/></object>
        </object>)");
    const Ref<Object> left = cart->find("left"), right = cart->find("right");
    const Ref<TouchObject> button = left->get<TouchObject>();
    finger.tap(*cart);
    // The three parts are the cart itself, its child and its grandchild.
    EXPECT_THAT(pieces(), SizeIs(3));
    EXPECT_FALSE(button);
    EXPECT_FALSE(cart->get<Collider>()->enabled());
    EXPECT_EQ(right->parent(), root);
    runFor(1);
    // The right part starts at -40 + 80 = 40 in the world, so both parts travel about 155 units in
    // opposite directions.
    EXPECT_NEAR(left->xy().x, -195, 60);
    EXPECT_NEAR(right->xy().x, 195, 60);
    EXPECT_NE(cart->xy().x, 0);
    runFor(2.4);
    EXPECT_FALSE(cart || left || right);
}

}  // namespace
