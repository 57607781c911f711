/*
 * Checks rays and sphere casts against colliders: where shapes lie, in which order hits come and
 * where a cast first touches. Most casts go straight into the screen from z = -1000, so a hit in
 * the plane z = 0 is at distance 1000. Few tests run a frame, as casts must see changes to objects
 * at once.
 */
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using CastTest = EngineTest;

Ray tapAt(float x, float y) {
    return {{x, y, -1000}, Z_AXIS};
}

std::string nameAt(float x, float y) {
    const std::optional<RayHit> hit = physics().raycast(tapAt(x, y));
    return hit ? hit->object->name : "";
}

TEST_F(CastTest, ShapesFollowTheirObjectsPlacement) {
    struct Case {
        std::string parent, own, collider;
        Vec2 inside, outside;
    };
    const std::string bar = "<BoxCollider size='200 20 0'/>";
    // Each case has a point just inside and one outside. With scale -2 the centre at 50 goes to
    // -100 and the width doubles, so the box spans -120 to -80. The doubled sphere has a radius of
    // 100: (70, 70) is 99 from its centre, (72, 72) about 102.
    const Case cases[] = {
        {"", "", bar, {99, 9}, {99, 11}},
        {"", "scale='-2 1 0'", "<BoxCollider size='20 20 5' center='50 0'/>", {-115, 0}, {100, 0}},
        {"", "rotation='45'", bar, {60, 60}, {60, -60}},
        {"scale='-1 1'", "rotation='45'", bar, {-60, 60}, {60, 60}},
        {"rotation='0 180 0'", "position='300 0'", bar, {-300, 0}, {300, 0}},
        {"scale='2'", "", "<SphereCollider radius='50'/>", {70, 70}, {72, 72}},
    };
    for (const Case& each : cases) {
        const std::string xml = "<object " + each.parent + "><object name='it' " + each.own + ">" +
                                each.collider + "</object></object>";
        const Ref<Object> tree = build(xml);
        EXPECT_EQ(nameAt(each.inside.x, each.inside.y), "it") << xml;
        EXPECT_EQ(nameAt(each.outside.x, each.outside.y), "") << xml;
        tree->destroy();
    }
}

TEST_F(CastTest, ChangesAreSeenWithinTheFrame) {
    const Ref<Object> it = build("<object name='it'><BoxCollider size='10 10 0' isTrigger='true'/></object>");
    it->setXY({100, 0});
    EXPECT_EQ(nameAt(100, 0), "it");
    it->setLocalScale(Vec3(0));
    EXPECT_EQ(nameAt(100, 0), "");
    it->setLocalScale(Vec3(1));
    it->get<Collider>()->setEnabled(false);
    EXPECT_EQ(nameAt(100, 0), "");
    it->get<Collider>()->setEnabled(true);
    it->clone().name = "copy";
    it->destroy();
    EXPECT_EQ(nameAt(104, 0), "copy");
    // The destroyed original must not count any more, even though no frame has passed.
    EXPECT_EQ(physics().raycastAll(tapAt(100, 0)).size(), 1u);
}

TEST_F(CastTest, ABoxFitsAPictureThatComesLater) {
    Object& it = Object::create("it");
    const BoxCollider& box = it.add<BoxCollider>();
    EXPECT_EQ(nameAt(20, 0), "");
    SpriteRenderer& sprite = it.add<SpriteRenderer>();
    sprite.picture = loadAsset<Picture>("cast/fradik-arm");  // off centre: it turns about its shoulder

    const Bounds bounds = sprite.localBounds();
    // The box has no size of its own and was added before the sprite, so it must follow the
    // picture's bounds when asked.
    EXPECT_EQ(box.size(), bounds.size());
    EXPECT_EQ(nameAt(bounds.min.x + 1, bounds.min.y + 1), "it");
    EXPECT_EQ(nameAt(bounds.max.x - 1, bounds.max.y + 1), "");
}

TEST_F(CastTest, TheNearestComesFirstAndThenTheOneOnTop) {
    const Ref<Object> tree = build(R"(
        <object name="parent"><BoxCollider size="9 9 0"/>
          <object name="near" position="0 0 -0.01"><BoxCollider size="9 9 0"/></object>
          <object name="elder" rotation="33"><BoxCollider size="9 9 0"/>
            <object name="nephew" rotation="0 180 0"><BoxCollider size="9 9 0"/></object>
          </object>
          <object name="younger"><BoxCollider size="9 9 0"/></object>
          <object name="far" position="0 0 5"><BoxCollider size="9 9 0"/></object>
        </object>)");
    std::vector<std::string> names;
    // The length of 1002 leaves out `far`, at 1005. `near` is first at 999.99; the others are
    // equally far, so the order is that of the tree reversed, with later objects on top.
    for (const RayHit& hit : physics().raycastAll(tapAt(1, 2), 1002)) names.push_back(hit.object->name);
    EXPECT_THAT(names, testing::ElementsAre("near", "younger", "nephew", "elder", "parent"));

    tree->find("near")->setActive(false);
    EXPECT_EQ(nameAt(1, 2), "younger");
}

TEST_F(CastTest, ARayInThePlaneEntersAFlatBoxOnce) {
    build("<object position='100 0 7'><BoxCollider size='40 40 0'/></object>");
    // The box spans x from 80 to 120, so the ray enters at 80. A ray that starts inside, at 90, or
    // beyond, at 200, meets nothing.
    const std::optional<RayHit> hit = physics().raycast({{0, 5, 7}, X_AXIS});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(80, 5, 7));
    EXPECT_FALSE(physics().raycast({{90, 5, 7}, X_AXIS}));
    EXPECT_FALSE(physics().raycast({{200, 5, 7}, X_AXIS}));
}

TEST_F(CastTest, ASphereReachesRoundCorners) {
    build("<object><BoxCollider size='100 100 0'/><SphereCollider radius='10' center='500 0'/></object>");
    // The sphere's path passes the corner (50, 50) at offsets of 18 and 24, so 30 away. With a
    // radius of 50 its centre is 40 before the plane when they touch: 1000 - 40 = 960.
    const std::optional<RayHit> hit = physics().sphereCast(tapAt(68, 74), 50);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 960, 0.01);
    EXPECT_THAT(hit->point, IsNear(50, 50, 0));
    // The corner is about 56.6 away here, out of reach, though each offset alone is only 40.
    EXPECT_FALSE(physics().sphereCast(tapAt(90, 90), 50));
    // The radii add up to 50 + 10 = 60, so the reach ends at x = 560.
    EXPECT_TRUE(physics().sphereCast(tapAt(559, 0), 50));
    EXPECT_FALSE(physics().sphereCast(tapAt(561, 0), 50));
}

}  // namespace
