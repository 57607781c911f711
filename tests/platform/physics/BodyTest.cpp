/*
 * Checks how rigid bodies move, rest, collide and hang on hinges, by running the engine for a set
 * time and comparing positions and speeds with worked-out values. The fixture builds objects from
 * XML and keeps the bodies it adds in the plane, as the game is flat. Lengths are mostly in the
 * hundreds, with a usual gravity of 981 a second squared; the stack test sets its own.
 */
#include <fmt/format.h>

#include "platform/physics/Gravity.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

class BodyTest : public EngineTest {
protected:
    /// Its top is at height 0.
    Ref<Object> addFloor() {
        return build("<object position='0 -10'><BoxCollider size='2000 20 0'/></object>");
    }

    // Places the object only after it is built, so `at` is a position in the world even under a
    // parent.
    Ref<RigidBody> addBody(Vec2 at, std::string shape = "<BoxCollider size='100 100 0'/>",
                           Ref<Object> parent = nullptr) {
        const Ref<Object> object = build("<object><RigidBody/>" + shape + "</object>", parent);
        object->setXY(at);
        object->get<RigidBody>()->keepInPlane();
        return object->get<RigidBody>();
    }
};

TEST_F(BodyTest, AStackSettlesAndSleepsAtAnyScale) {
    for (const float size : {1.f, 100.f}) {
        // Gravity grows with the size, so both worlds should behave alike. The flat box, turned by
        // 90 degrees, is the floor; three boxes of height 1 on it put the top one's centre at 2.5.
        const Ref<Object> world = build(fmt::format(R"(
            <object scale="{}"><Gravity acceleration="0 {}"/>
              <object rotation="90 0 0"><BoxCollider size="50 50 0"/></object>
              <object position="0 1"><RigidBody/><BoxCollider/></object>
              <object position="0.1 2.5"><RigidBody/><BoxCollider/></object>
              <object name="top" position="0 4"><RigidBody/><BoxCollider/></object>
            </object>)",
                                                    size, -10 * size));
        runFor(6);
        EXPECT_THAT(world->find("top")->position() / size, IsWithin(0.08f, 0, 2.5)) << size;
        EXPECT_TRUE(world->find("top")->get<RigidBody>()->isSleeping()) << size;
        // Takes its gravity and floor away before the next size is built.
        world->destroy();
    }
}

TEST_F(BodyTest, FlatThingsLandOnEachOtherAndFallWhenTheirSupportGoes) {
    addFloor();
    const Ref<RigidBody> lower = addBody({0, 100});
    const Ref<RigidBody> upper = addBody({0, 400}, "<BoxCollider size='100 100 1'/>");
    const Ref<RigidBody> fast = addBody({500, 600}, "<SphereCollider radius='15'/>");
    // At this speed the ball would cross the floor's 20 units in 0.002 seconds, so it tests that
    // fast bodies do not pass through.
    fast->setVelocity({0, -10000, 0});
    runFor(5);
    EXPECT_THAT(upper->object().position(), IsWithin(3.f, 0, 150));
    EXPECT_THAT(fast->object().position(), IsWithin(1.f, 500, 15));
    ASSERT_TRUE(upper->isSleeping());

    // The sleeping upper box must notice that its support is gone and fall from 150 to 50.
    lower->object().destroy();
    runFor(1);
    EXPECT_NEAR(upper->object().position().y, 50, 1);
}

TEST_F(BodyTest, ChildCollidersShapeTheBodyAlsoUnderAMirroredParent) {
    addFloor();
    const Ref<RigidBody> table = addBody({0, 200}, R"(
        <object position="-80 -50"><BoxCollider size="40 40 0"/></object>
        <object position="80 -50"><SphereCollider radius="20"/></object>
        <object position="0 -150"><BoxCollider size="40 40 0" isTrigger="true"/></object>)",
                                         build("<object scale='-1 1'/>"));
    table->object().setLocalAngle(15);
    runFor(3);
    // The feet reach 50 + 20 = 70 below the centre. The trigger, lower still, must not hold the
    // table up, and the initial tilt of 15 degrees must settle to level.
    EXPECT_NEAR(table->object().position().y, 70, 1);
    EXPECT_NEAR(angleFromTo(0, table->object().localAngle()), 0, 1);
}

TEST_F(BodyTest, MaterialsAreAveraged) {
    addFloor()->get<Collider>()->friction = 0;
    const Ref<RigidBody> ball = addBody({-500, 450}, "<SphereCollider radius='50' bounciness='1'/>");
    const Ref<RigidBody> crate = addBody({0, 50});
    crate->setVelocity({300, 0, 0});
    ASSERT_TRUE(runUntil([&] { return ball->velocity().y > 0; }));
    // The change from rising to falling marks the top of the bounce. A mean bounciness of 0.5
    // halves the speed and so quarters the height: 400 / 4 above the resting height of 50.
    ASSERT_TRUE(runUntil([&] { return ball->velocity().y < 0; }));
    EXPECT_NEAR(ball->object().position().y, 50 + 400 / 4, 10);
    // The distance is v * v / (2 * a), with the mean friction of 0.3: 90000 / 588.6, or about 153.
    // The crate stops after about a second, before the ball reaches its top.
    EXPECT_NEAR(crate->object().position().x, 300 * 300 / (2 * 0.3 * 981), 10);
}

TEST_F(BodyTest, PushesAreTheSameAtAnyFrameRate) {
    for (const int rate : {25, 60, 144}) {
        const Ref<RigidBody> body = addBody({0, 0}, "<SphereCollider radius='10'/>");
        body->mass = 2;
        body->useGravity = false;
        body->angularDrag = 0;
        runFrames();
        // One second of pushing at each rate. A force of 100 on a mass of 2 gives a speed of 50;
        // the ball's inertia is 0.4 * 2 * 10 * 10 = 80, so a torque of 80 gives a spin of 1. The
        // parts that lead out of the plane must have no effect.
        for (int i = 0; i < rate; ++i) {
            engine().frame(1.0 / rate);
            body->addForce({100, 0, 100});
            body->addTorque({80, 0, 80});
        }
        runFrames(2);
        EXPECT_THAT(body->velocity(), IsNear(50, 0, 0)) << rate;
        EXPECT_THAT(body->angularVelocity(), IsNear(0, 0, 1)) << rate;

        body->drag = 1;
        runFor(1);
        // A drag of 1 lets the speed decay by a factor of e in a second, to about 18.4.
        EXPECT_NEAR(body->velocity().x, 50 / std::exp(1), 1);
        body->object().destroy();
    }
}

TEST_F(BodyTest, ASleeperHangsInTheAirUntilItIsWokenOrHit) {
    const Ref<RigidBody> woken = addBody({0, 0});
    const Ref<RigidBody> hit = addBody({500, 0});
    woken->sleep();
    hit->sleep();
    runFor(0.5);
    // Neither a zero force nor being moved wakes a sleeper, so it stays exactly where it is put.
    woken->addForce(Vec3(0));
    woken->object().setXY({0, 10});
    runFor(0.5);
    EXPECT_THAT(woken->object().position(), IsNear(0, 10));

    woken->wakeUp();
    addBody({500, 200});
    runFor(1);
    EXPECT_NEAR(woken->object().position().y, 10 - 981 / 2, 25);
    EXPECT_LT(hit->object().position().y, -50);
}

TEST_F(BodyTest, ANestedBodyGoesItsOwnWayButFollowsTeleports) {
    const Ref<RigidBody> child = addBody({0, 0}, "");
    const Ref<RigidBody> parent = addBody({0, 0}, "");
    child->object().setParent(parent->object());
    child->useGravity = false;
    child->interpolate = parent->interpolate = true;
    parent->setVelocity({100, 0, 0});
    // The parent moves by its velocity, which must not carry the child along, although the child
    // is below it in the tree.
    runFor(1);
    EXPECT_THAT(child->object().position(), IsNear(0, 0));

    // A move made by code does carry the child. The parent ends near 100 + 1000 + 100 = 1200; only
    // its x is checked because it also falls.
    parent->object().moveBy({1000, 0, 0});
    runFor(1);
    EXPECT_THAT(child->object().position(), IsNear(1000, 0));
    EXPECT_NEAR(parent->object().position().x, 1200, 10);
}

TEST_F(BodyTest, AnInterpolatedBodyMovesEvenlyWhileItIsSteered) {
    const Ref<RigidBody> body = addBody({0, 0});
    body->useGravity = false;
    body->interpolate = true;
    body->setVelocity({600, 0, 0});
    runFrames(5);
    for (int i = 0; i < 20; ++i) {
        const float before = body->object().position().x;
        // Turning the object between frames must not be taken for a teleport, which would upset
        // the even 600 / 60 = 10 units a frame.
        body->object().setLocalAngle(i);
        runFrames();
        EXPECT_NEAR(body->object().position().x - before, 10, 0.01);
        EXPECT_NEAR(angleFromTo(i, body->object().localAngle()), 0, 0.01);
    }
}

TEST_F(BodyTest, TheNewestGravityHoldsAndLeavesNothingBehind) {
    const Ref<Object> leaving = build("<object><Gravity acceleration='0 -1'/></object>");
    const Ref<Object> coming = build("<object><Gravity acceleration='0 -2'/></object>");
    EXPECT_EQ(physics().gravity().y, -2);
    leaving->destroy();
    // The older gravity is already gone, so ending the newer one must bring back the usual value
    // and not -1.
    EXPECT_EQ(physics().gravity().y, -2);
    coming->destroy();
    EXPECT_EQ(physics().gravity(), Gravity::USUAL);
}

TEST_F(BodyTest, ANestedChainSwingsWithoutStretchingAndLetsGoOfADeletedLink) {
    for (const char* shape : {"", "<BoxCollider size='20 60 0'/>"}) {
        std::vector<Ref<RigidBody>> links{addBody({0, 0}, shape)};
        links[0]->freezePosition = {true, true, true};
        for (int i = 1; i < 6; ++i) {
            Object& above = links.back()->object();
            links.push_back(addBody({0, -40 * i}, shape, above));
            HingeJoint& hinge = above.add<HingeJoint>();
            hinge.connectedBody = links.back();
            // The hinge sits on the upper link and its anchor is in that link's space, which puts
            // the pivot at the centre of the link below.
            hinge.anchor = links.back()->object().localPosition();
        }
        for (const Ref<RigidBody>& link : links) link->mass = 0.01f;
        const Object& end = links.back()->object();
        links.back()->setVelocity({500, 0, 0});
        EXPECT_TRUE(runUntil([&] { return end.position().x > 30; }, 1));
        EXPECT_TRUE(runUntil([&] { return end.position().x < -20; }, 2));
        // Five gaps of 40 make 200, so this allows a stretch of 2 percent. `runUntil` gives false
        // when the time runs out, so the chain must hold for all 5 seconds.
        EXPECT_FALSE(runUntil([&] { return length(end.position()) > 204; }, 5));
        EXPECT_THAT(links[0]->object().position(), IsNear(0, 0));

        // Without this body the links below come loose. A free fall of one second is about 490
        // units, which takes the end from near -200 to well past -400.
        links[2]->remove();
        runFor(1);
        EXPECT_LT(end.position().y, -400);
        links[0]->object().destroy();
        runFrames(2);
    }
}

TEST_F(BodyTest, AHingeWithoutAPartnerHangsOnTheWorld) {
    const Ref<Object> sign =
        build("<object><HingeJoint anchor='-100 0'/><BoxCollider size='50 50 0' center='10 0'/></object>");
    // The pivot stays at x = -100, so the sign, which starts at 0, has swung through to the other
    // side.
    ASSERT_TRUE(runUntil([&] { return sign->position().x < -150; }, 2));
    EXPECT_THAT(sign->toWorld({-100, 0, 0}), IsWithin(1.f, -100, 0));
}

TEST_F(BodyTest, RunsRepeatExactlyWhereverThingsLieInMemory) {
    std::vector<std::vector<char>> clutter;
    const auto tumble = [&] {
        restart();
        addFloor();
        std::vector<Ref<RigidBody>> heap;
        for (int i = 0; i < 20; ++i) {
            heap.push_back(addBody({i % 3 * 40, 100 + i * 110}));
            // Blocks of changing size shift later allocations. `clutter` outlives both runs, so
            // the first starts with 0 bytes and the second with 20 * 97 % 1500 = 440, which gives
            // the bodies other addresses.
            clutter.emplace_back(clutter.size() * 97 % 1500);
            runFrames();
        }
        runFor(3);
        std::vector<Vec3> places;
        for (const Ref<RigidBody>& each : heap) places.push_back(each->object().position());
        return places;
    };
    // Compared exactly, without tolerance: any dependence on the order of addresses could show
    // here.
    EXPECT_EQ(tumble(), tumble());
}

}  // namespace
