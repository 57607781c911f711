/*
 * Walks an avatar along a short route and lets it act on an item, checking position, facing,
 * animation, sound and callbacks as time passes. makeAvatar() builds the scene and keeps the
 * avatar and the apple, while callbacks made by note() write their names into one list, so that a
 * test sees which were called and in what order. Walks, actions and failures all make the avatar
 * busy, and much of the checking concerns what a request does in that state and what Stop() leaves
 * behind.
 */
#include "navigation/Avatar.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AvatarTest : public GameTest {
protected:
    /// The route runs from the origin 250 to the right, and from there 100 up.
    void makeAvatar(std::string_view fields = "") {
        // The durations here are what the tests measure against: 2 seconds for an action, 1 for a
        // failure and 2.5 to walk the first link. The idle one of 30 outlasts each test.
        const Ref<Object> scene = load(fmt::format(R"(
            <object>
              <object name="ROUTE">
                <Route linesNames="1-2; 2-3"/>
                <object name="1"/>
                <object name="2" position="250 0"/>
                <object name="3" position="250 100"/>
              </object>
              <object name="apple" position="40 40" scale="3" active="false"/>
              <object template="FRADIK">
                <Avatar route="#ROUTE" itemPlace="#hand" speed="100" goTrigger="go" goSounds="effects/step" {}>
                  <idleTriggers><item trigger="idle" duration="30"/></idleTriggers>
                  <actionTriggers><item trigger="take" duration="2"/></actionTriggers>
                  <failTriggers><item trigger="fail" duration="1"/></failTriggers>
                </Avatar>
              </object>
            </object>)",
                                                   fields));
        avatar = scene->getBelow<Avatar>();
        apple = scene->find("apple");
    }

    Avatar::Callback note(std::string what) {
        // The name is captured by value because the callback may run long after the argument is
        // gone.
        return [this, what](Avatar&) { calls.push_back(what); };
    }

    Vec3 position() const { return avatar->object().position(); }
    // A point one unit along the avatar's own x axis is taken to the world; if it lands to the
    // left, the figure is mirrored, whether by scale or by rotation.
    bool isMirrored() const { return avatar->object().toWorld(X_AXIS).x < position().x; }
    std::string_view animation() const { return avatar->animator->state(); }
    bool isSounding() const { return avatar->object().get<AudioSource>()->isPlaying(); }
    int heldCount() const { return avatar->itemPlace->childCount(); }

    Ref<Avatar> avatar;
    Ref<Object> apple;
    std::vector<std::string> calls;
};

TEST_F(AvatarTest, WalksNodeByNodeFacingItsWayAndThenStands) {
    makeAvatar();
    // The goal lies off the route, so the walk ends at the nearest node, (250, 100).
    avatar->GoTo({300, 140, 0}, note("there"));
    runFor(2);
    EXPECT_THAT(position(), IsWithin(2, 200, 0));
    EXPECT_TRUE(avatar->IsBusy());
    EXPECT_EQ(animation(), "walk");
    EXPECT_FALSE(isMirrored());
    EXPECT_TRUE(runUntil([&] { return isSounding(); }, 0.1));

    runFor(1);
    // After 3 seconds at speed 100 it has come 300: 250 along the first link and 50 up the second.
    EXPECT_THAT(position(), IsWithin(4, 250, 50));
    EXPECT_TRUE(isMirrored()) << "straight up counts as left";
    EXPECT_THAT(calls, IsEmpty());

    runFor(0.6);
    EXPECT_THAT(position(), IsNear(250, 100));
    EXPECT_THAT(calls, ElementsAre("there"));
    EXPECT_FALSE(avatar->IsBusy());
    EXPECT_FALSE(isSounding());
    EXPECT_EQ(animation(), "idle");
}

TEST_F(AvatarTest, ShrinksAndSlowsWithItsHeightAndStaysMirrored) {
    makeAvatar(R"(yFrom="-100" yTo="100" scaleTo="0.6" scaleSpeed="true" lookAtRight="false")");
    avatar->GoTo({250, 0, 0});
    runFor(1);
    // At y=0, halfway between yFrom and yTo, the scale is halfway from 1 to 0.6, so 0.8, and
    // scaleSpeed slows 100 to 80.
    EXPECT_THAT(position(), IsWithin(2, 80, 0));
    // The x scale stays positive on a mirrored figure, so the facing can't be read from it.
    EXPECT_THAT(avatar->object().localScale(), IsNear(0.8f, 0.8f, -0.8f));
    EXPECT_TRUE(isMirrored());

    avatar->object().setXY({0, 500});
    // Heights outside yFrom and yTo are clamped, so the scale stays between 0.6 and 1.
    EXPECT_FLOAT_EQ(avatar->Scale(), 0.6f);
    avatar->object().setXY({0, -500});
    EXPECT_FLOAT_EQ(avatar->Scale(), 1);
}

TEST_F(AvatarTest, AnswersAtOnceWhatItCannotDo) {
    makeAvatar();
    // The nearest node is the one it stands on, so the callback comes at once and the avatar stays
    // free.
    avatar->GoTo({5, 5, 0}, note("here"));
    avatar->ActionItem("juggle", ActionType::Take, apple, note("taken"), note("unknown"));
    avatar->GoTo({250, 0, 0}, note("dropped"));
    avatar->ActionItem("take", ActionType::Take, apple, note("taken"), note("busy"));
    // The refused request leaves the walk going to (250, 0) but costs it its callback, as
    // "dropped" is not in the list below.
    avatar->GoTo({250, 100, 0}, note("walking"));
    EXPECT_THAT(takeErrors(), ElementsAre("no triggers found for: juggle"));
    EXPECT_THAT(logged, Contains("FRADIK is busy"));
    runFor(4);
    EXPECT_THAT(position(), IsNear(250, 0));

    avatar->route = nullptr;
    avatar->GoTo({0, 0, 0}, note("lost"));
    EXPECT_THAT(calls, ElementsAre("here", "unknown", "busy", "walking", "lost"));
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("route")));
}

TEST_F(AvatarTest, TheHandChangesHalfwayThroughAnAction) {
    makeAvatar();
    // The hand holds one item at the start. The second Take begins with a full hand, which is
    // empty again by 0.9 seconds and then holds one item, not two.
    for (const ActionType type : {ActionType::Give, ActionType::Take, ActionType::Take}) {
        const int heldAfter = type == ActionType::Take ? 1 : 0;
        calls.clear();
        avatar->ActionItem({"take", type, apple}, note("taken"), note("complete"));
        runFor(0.9);
        EXPECT_EQ(heldCount(), 1 - heldAfter);
        EXPECT_THAT(calls, IsEmpty());
        runFor(0.2);
        EXPECT_EQ(heldCount(), heldAfter);
        EXPECT_THAT(calls, ElementsAre("taken"));
        EXPECT_TRUE(avatar->IsBusy());
        runFor(1);
        EXPECT_THAT(calls, ElementsAre("taken", "complete"));
        EXPECT_FALSE(avatar->IsBusy());
    }
    // What is held is a copy: it is active and has scale 1, while the apple keeps its place in the
    // scene.
    const Ref<Object> held = avatar->itemPlace->child(0);
    EXPECT_TRUE(held->active());
    EXPECT_THAT(held->localPosition(), IsNear(0, 0, 0));
    EXPECT_THAT(held->localScale(), IsNear(1, 1, 1));
    EXPECT_THAT(apple->position(), IsNear(40, 40));
}

TEST_F(AvatarTest, StopsWithoutCallbacks) {
    makeAvatar();
    avatar->ActionItem("take", ActionType::Give, apple, note("taken"), note("complete"));
    avatar->Stop();
    // GoTo() is accepted directly after Stop(), with no frame in between, so the action has
    // already given up its hold.
    avatar->GoTo({250, 0, 0}, note("there"));
    runFor(1);
    avatar->Stop();
    runFor(3);
    EXPECT_THAT(position(), IsWithin(2, 100, 0));
    EXPECT_THAT(calls, IsEmpty());
    // The Give was stopped before its halfway point, so the item is still in the hand.
    EXPECT_EQ(heldCount(), 1);
    EXPECT_EQ(animation(), "idle");
    EXPECT_FALSE(isSounding());

    avatar->GoTo({250, 0, 0});
    EXPECT_EQ(animation(), "walk");
}

TEST_F(AvatarTest, AFailureKeepsItBusyButDoesNotOutliveAStop) {
    makeAvatar();
    avatar->SetFail();
    runFor(0.9);
    EXPECT_TRUE(avatar->IsBusy());
    EXPECT_EQ(animation(), "shrug");
    runFor(0.2);
    EXPECT_FALSE(avatar->IsBusy());

    avatar->SetFail();
    avatar->Stop();
    avatar->GoTo({250, 0, 0});
    // The walk takes 2.5 seconds. If the end of the stopped failure still came after 1 second, the
    // avatar would be free too early.
    runFor(2);
    EXPECT_TRUE(avatar->IsBusy());
}

TEST_F(AvatarTest, FindsTheNeighbourInADirection) {
    makeAvatar();
    // The nearest node is now 2, and the answers are its neighbours: 1 to the left and 3 above.
    avatar->object().setXY({240, 10});
    EXPECT_EQ(avatar->GetTarget({-1, 0})->name, "1");
    EXPECT_EQ(avatar->GetTarget({-1, 2})->name, "3");
    EXPECT_FALSE(avatar->GetTarget({1, 0}));
    EXPECT_FALSE(avatar->GetTarget({0, -1}));
}

}  // namespace
