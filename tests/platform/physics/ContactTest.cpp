/*
 * Checks how contacts between colliders are told to listeners, by running a scene for a while and
 * comparing the lines it leaves. Objects made by the fixture carry a listener that appends a line
 * such as "a hit b" to a shared list and then calls the test's own reaction, if one is set. A test
 * that loops over cases has to empty both the list and the scene between them.
 */
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class Witness final : public Component, public ContactListener {
public:
    std::function<void(const Contact&, std::string verb)> hear;

private:
    void onCollisionEnter(const Contact& contact) override { hear(contact, " hit "); }
    void onTriggerEnter(const Contact& contact) override { hear(contact, " entered "); }
};

class ContactTest : public EngineTest {
protected:
    static inline const std::string BOX = "<BoxCollider size='100 100 0'/>";
    static inline const std::string TRIGGER = "<SphereCollider radius='50' isTrigger='true'/>";
    static inline const std::string KINEMATIC = "<RigidBody isKinematic='true'/>";
    static inline const std::string FREE = "<RigidBody freezePosition='z' freezeRotation='xy'/>";

    Ref<Object> add(std::string name, Vec2 at, std::string inside) {
        const Ref<Object> object = build("<object name='" + name + "'>" + inside + "</object>");
        object->setXY(at);
        // The line is written before the reaction runs, because the reaction may destroy the other
        // object whose name it needs. The name is captured by value, as the lambda outlives this
        // call.
        object->add<Witness>().hear = [this, name](const Contact& contact, std::string verb) {
            heard.push_back(name + verb + contact.other.object().name);
            if (react) react(contact);
        };
        return object;
    }

    std::vector<std::string> heard;
    std::function<void(const Contact&)> react;
};

TEST_F(ContactTest, ALandingIsToldOnceToBothSidesWithItsPoints) {
    add("floor", {0, -50}, "<BoxCollider size='1000 100 0'/>");
    add("crate", {0, 300}, FREE + BOX);
    react = [](const Contact& contact) {
        EXPECT_FALSE(contact.points.empty());
        for (const ContactPoint& point : contact.points) {
            // The normal points from the other collider towards the listener's own, so the crate
            // on top sees it upwards and the floor downwards.
            EXPECT_THAT(point.normal, IsNear(0, contact.own.object().name == "crate" ? 1 : -1, 0));
            EXPECT_NEAR(point.position.y, 0, 5);
        }
    };
    runFor(5);
    EXPECT_THAT(heard, ElementsAre("floor hit crate", "crate hit floor"));

    // Lifted until its underside is at 50, the crate leaves the floor and lands again, which adds
    // one line for each side.
    scene().find("crate")->setXY({200, 100});
    runFor(1);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(ContactTest, ThingsMovedByTheirParentsMeetWhenOneHasABody) {
    struct Case {
        std::string a, b;
        std::vector<std::string> told;
    };
    // A listener beside the body hears for the colliders below it, while the other side is told of
    // the collider's own object, "part". Nothing is told when neither side has a body, between two
    // colliders of one body, or for a collider scaled to nothing.
    const Case cases[] = {
        {KINEMATIC + BOX, KINEMATIC + BOX, {"a hit b", "b hit a"}},
        {KINEMATIC + BOX, BOX, {"a hit b", "b hit a"}},
        {BOX, KINEMATIC + "<object name='part'>" + BOX + "</object>", {"a hit part", "b hit a"}},
        {KINEMATIC + TRIGGER, BOX, {"a entered b", "b entered a"}},
        {"<RigidBody useGravity='false'/>" + BOX, TRIGGER, {"a entered b", "b entered a"}},
        {BOX, BOX, {}},
        {KINEMATIC + BOX + TRIGGER, "", {}},
        {KINEMATIC + BOX, "<object scale='0'>" + BOX + "</object>", {}},
    };
    for (const Case& each : cases) {
        const Ref<Object> a = add("a", {0, 0}, each.a);
        Object& track = Object::create("track");
        add("b", {200, 20}, each.b)->setParent(track);
        // Eighty steps of -5 carry b from x 200 to -200, across a and out on the far side, so a
        // contact told twice would show.
        for (int i = 0; i < 80; ++i) {
            track.moveBy({-5, 0, 0});
            runFrames();
        }
        EXPECT_EQ(std::exchange(heard, {}), each.told) << each.a << " and " << each.b;
        EXPECT_THAT(a->position(), IsNear(0, 0));
        scene().clear();
    }
}

TEST_F(ContactTest, BodiesOfSeveralCollidersNameTheOnesThatMet) {
    const auto part = [](std::string name, std::string y) {
        return "<object name='" + name + "' position='0 " + y + "'>" + BOX + "</object>";
    };
    add("upper", {0, 500}, FREE + part("hat", "100") + part("belly", "0") + part("foot", "-100"));
    // Asleep, the lower body stays put until it is hit. Awake, with no floor here, it would fall
    // as fast as the upper one, and the gap of 200 between foot and lid would never close.
    add("lower", {0, 0}, FREE + part("base", "0") + part("lid", "100"))->get<RigidBody>()->sleep();
    runFor(1);
    EXPECT_THAT(heard, ElementsAre("upper hit lid", "lower hit foot"));
}

TEST_F(ContactTest, ABodyThatGrowsOnTheFloorStaysInOneContact) {
    add("floor", {0, -50}, "<BoxCollider size='1000 100 0'/>");
    const Ref<Object> ball = add("ball", {0, 50}, FREE + "<SphereCollider radius='50'/>");
    for (int i = 0; i <= 100; ++i) {
        // The scale grows from 1 to 1.5 and the radius from 50 to 75, the height at which the
        // centre must come to rest.
        ball->setLocalScale(Vec3(1 + i / 200.f));
        runFrames();
    }
    runFor(0.5);
    EXPECT_NEAR(ball->position().y, 75, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ContactTest, AKinematicBodyPushesASleepingOne) {
    const Ref<Object> hand = add("hand", {-200, 0}, KINEMATIC + BOX);
    const Ref<Object> crate = add("crate", {0, 0}, "<RigidBody useGravity='false'/>" + BOX);
    crate->get<RigidBody>()->sleep();
    for (int i = 0; i < 60; ++i) {
        hand->moveBy({5, 0, 0});
        runFrames();
    }
    EXPECT_GT(crate->position().x, 190);
}

TEST_F(ContactTest, ListenersMayDeleteAnything) {
    struct Case {
        std::function<void(const Contact&)> reaction;
        std::vector<std::string> told;
    };
    // Destroying the other object keeps b from hearing, but leaves c to be met. Once a or its
    // collider is gone, b is still told, with a's name, and c is not.
    const Case cases[] = {
        {[](const Contact& contact) { contact.other.object().destroy(); }, {"a hit b", "a hit c"}},
        {[](const Contact& contact) { contact.own.object().destroy(); }, {"a hit b", "b hit a"}},
        {[](const Contact& contact) { contact.own.remove(); }, {"a hit b", "b hit a"}},
        {[](const Contact&) { scene().find("c")->setActive(false); }, {"a hit b", "b hit a"}},
        {[](const Contact&) { scene().clear(); }, {"a hit b"}},
    };
    for (const Case& each : cases) {
        // The centres are 90 apart and the boxes 100 wide, so a overlaps both neighbours by 10
        // from the start.
        add("a", {0, 0}, FREE + BOX);
        add("b", {-90, 0}, BOX);
        add("c", {90, 0}, BOX);
        react = [&](const Contact& contact) {
            if (contact.own.object().name == "a") each.reaction(contact);
        };
        for (int i = 0; i < 3; ++i) engine().frame(Engine::LONGEST_STEP);
        EXPECT_EQ(std::exchange(heard, {}), each.told);
        scene().clear();
    }
}

/// Small colliders on a diagonal up and away, each beyond those before it: Bullet's broadphase takes and
/// lets go of such ones quickly, as it keeps its things sorted along each axis.
Ref<Object> pileUp(int count) {
    // Counts on across calls, so that a later heap lies beyond the earlier ones. Pebbles of 5
    // stand 10 apart and don't touch.
    static int piled = 0;
    Object& heap = Object::create("heap");
    for (int i = 0; i < count; ++i, ++piled) {
        Object& pebble = Object::create("pebble", heap);
        pebble.setPosition(Vec3(1000) + 10.f * piled);
        pebble.add<BoxCollider>().setSize({5, 5, 0});
    }
    return heap;
}

TEST_F(ContactTest, AFullWorldLeavesOutWhatComesLastWithOneErrorAndTheRestGoesOn) {
    // The world has room for 16,384 things, the ground that hinges may hang on among them.
    constexpr int ROOM_BESIDE_A_CRATE_ON_A_FLOOR = 16384 - 3;
    constexpr int REPLACED = 1000;
    const std::string floor = "<BoxCollider size='1000 100 0'/>";
    add("floor", {0, -50}, floor);
    const Ref<Object> crate = add("crate", {0, 60}, FREE + BOX);
    pileUp(ROOM_BESIDE_A_CRATE_ON_A_FLOOR - REPLACED);
    Ref<Object> heap = pileUp(REPLACED);
    // Replaced by as many in the middle of a step, so that the new ones begin before the next, they fit.
    react = [&](const Contact& contact) {
        // Acts on the first landing only: the count includes the line just written, so it is at
        // most 2 then and at least 3 when the crate meets the new floor.
        if (contact.own.object().name != "crate" || heard.size() > 2) return;
        contact.other.object().destroy();
        heap->destroy();
        add("floor", {0, -50}, floor);
        heap = pileUp(REPLACED);
    };
    runFor(0.3);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("floor hit crate", "crate hit floor", "floor hit crate",
                                                     "crate hit floor"));
    EXPECT_THAT(crate->position(), IsWithin(1.f, 0, 50));

    // A ledge, a ball and more pebbles don't.
    add("ledge", {-3000, -50}, floor);
    const Ref<Object> ball = add("ball", {-3000, 60}, FREE + BOX);
    pileUp(10);
    runFor(0.3);
    // The ledge, the ball and ten pebbles make the 12, and one error stands for all of them.
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("; 12 more are left out")));
    EXPECT_THAT(ball->position(), IsNear(-3000, 60));
    EXPECT_THAT(crate->position(), IsWithin(1.f, 0, 50));
    // Rays still find what was left out. This one, at y 0, passes under the ball, whose box begins
    // at 10.
    const std::optional<RayHit> hit = physics().raycast({{-3000, 0, -1000}, Z_AXIS});
    EXPECT_EQ(hit ? hit->object->name : "", "ledge");

    // Once there is room, they come in.
    heap->destroy();
    runFor(0.3);
    EXPECT_THAT(heard, testing::IsSupersetOf({"ledge hit ball", "ball hit ledge"}));
    EXPECT_THAT(ball->position(), IsWithin(1.f, -3000, 50));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}  // namespace
