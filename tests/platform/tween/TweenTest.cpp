/*
 * Plays tweens, mostly on a ball below a parent, and checks values after a given number of frames
 * of a sixtieth of a second. A tween starts from a static call and moves on as frames run; its
 * completion, given with then, runs at the end and belongs to an owner, with whose deletion it is
 * dropped. The note helper collects the names of completions in completed, so the tests can see
 * which ran and in which order.
 */
#include "platform/tween/Tween.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Fade.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class TweenTest : public EngineTest {
protected:
    /// A completion that notes its name.
    std::function<void()> note(std::string name) {
        return [this, name] { completed.push_back(name); };
    }

    Ref<Object> parent = Object::create("parent");
    Ref<Object> ball = Object::create("ball", parent);
    std::vector<std::string> completed;
};

TEST_F(TweenTest, FollowsItsEaseAndEndsExactlyOnTheTarget) {
    // A quarter of the way in time: SineInOut gives 100 * (1 - cos(45 degrees)) / 2 = 14.64, and
    // nullopt leaves the default ease to run.
    const std::pair<std::optional<Ease>, float> afterAQuarter[] = {
        {Ease::Linear, 25}, {Ease::SineInOut, 14.64f}, {std::nullopt, 82.4f}};
    for (const auto& [ease, x] : afterAQuarter) {
        ball->setLocalPosition({0, 0.1f, 0});
        const Tween tween = Tween::moveLocalTo(*ball, {100, 0.7f, 3}, 1);
        if (ease) tween.ease(*ease);
        runFrames(15);
        EXPECT_NEAR(ball->localPosition().x, x, 0.01);
        // 15 + 44 = 59 frames leave the tween one short of its second; two more take it past the
        // end.
        runFrames(44);
        EXPECT_TRUE(tween.pending());
        runFrames(2);
        EXPECT_FALSE(tween.pending());
        EXPECT_EQ(ball->localPosition(), Vec3(100, 0.7f, 3));
    }
}

TEST_F(TweenTest, KindsRunTogetherAndANewTweenReplacesOneOfItsKind) {
    parent->setPosition({50, 0, 0});
    Tween::moveLocalTo(*ball, {0, 900, 0}, 0.5f).then(*ball, note("replaced"));
    Tween::scaleTo(*ball, {2, 0, 1}, 0.2f).then(*ball, note("scale"));
    Tween::volumeTo(ball->add<AudioSource>().object(), 0.25f, 0.2f).then(*ball, note("volume"));
    runFrames(3);
    // World and local moves are of one kind, so this replaces the first move, whose completion
    // never runs even though its 0.5 seconds pass.
    Tween::moveTo(*ball, {10, 20, 0}, 0.2f).then(*ball, note("move"));
    runFor(1);
    EXPECT_THAT(completed, ElementsAre("scale", "volume", "move"));
    EXPECT_THAT(ball->position(), IsNear(10, 20));
    EXPECT_EQ(ball->localScale(), Vec3(2, 0, 1));
    EXPECT_EQ(ball->get<AudioSource>()->volume(), 0.25f);
}

TEST_F(TweenTest, TurnsByMoreThanAWholeTurnAndSpinsWithoutEnd) {
    ball->setLocalAngle(10);
    Tween::turnBy(*ball, -450, 1).ease(Ease::Linear);
    runFrames(30);
    // 10 - 225 = -215, which reads as 145 within a whole turn; the full -450 ends at -440, or 280.
    EXPECT_NEAR(ball->localAngle(), 145, 0.01);
    runFor(1);
    EXPECT_NEAR(ball->localAngle(), 280, 0.01);

    Tween::spin(*ball, 40, 1).then(*ball, note("spin"));
    runFrames(210);
    // 3.5 seconds at 40 each add 140: 280 + 140 = 420, or 60.
    EXPECT_NEAR(ball->localAngle(), 60, 0.01);
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(TweenTest, FadesEachDescendantFromItsOwnAlphaAndTakesLateComersAlong) {
    const Ref<Object> group = load(R"(<object name="group">
        <object name="faint" active="false"><SpriteRenderer color="#ffffff33"/></object>
        <object name="image"><Image/></object></object>)");
    Tween::fadeTo(*group, 0, 1).ease(Ease::Linear);
    runFrames(30);
    // The faint sprite's alpha of 0x33 / 255 = 0.2 has been halved, while the image came down from
    // 1 to 0.5.
    EXPECT_NEAR(*treeAlpha(*group), 0.1, 1e-4);
    EXPECT_NEAR(*ownAlpha(*group->find("image")), 0.5, 1e-4);
    const Ref<Object> late = build("<object><SpriteRenderer/></object>", group);
    runFor(0.6);
    EXPECT_EQ(ownAlpha(*late), 0);
}

TEST_F(TweenTest, AnInstantTweenCompletesAtTheNextStepAndAChainOfThemDoesNotHang) {
    int rounds = 0;
    std::function<void()> again = [&] {
        // A completion that starts another instant tween gets it done one frame later, so three
        // frames make three rounds rather than an endless loop inside one.
        Tween::moveTo(*ball, Vec3(rounds + 1), 0).then(*ball, [&] {
            ++rounds;
            again();
        });
    };
    again();
    EXPECT_EQ(ball->position(), Vec3(0));
    runFrames(3);
    EXPECT_EQ(ball->position(), Vec3(3));
}

TEST_F(TweenTest, PausesResumesAndStopsOneObjectOrATree) {
    for (const Ref<Object>& each : {parent, ball}) {
        // 60 units in a second is one unit a frame, so the positions count the frames in which a
        // tween was not paused.
        Tween::moveLocalTo(*each, {60, 0, 0}, 1).ease(Ease::Linear).then(*each, note(each->name));
    }
    const auto after10Frames = [&] {
        runFrames(10);
        return Vec2(parent->localPosition().x, ball->localPosition().x);
    };
    Tween::pause(*parent);
    EXPECT_THAT(after10Frames(), IsNear(0, 10));
    Tween::pause(*parent, Object::Reach::WholeTree);
    EXPECT_THAT(after10Frames(), IsNear(0, 10));
    Tween::resume(*parent, Object::Reach::WholeTree);
    EXPECT_THAT(after10Frames(), IsNear(10, 20));
    EXPECT_THAT(tweens().objects(), ElementsAre(parent, ball));

    Tween::stop(*parent, Object::Reach::WholeTree);
    EXPECT_THAT(tweens().objects(), IsEmpty());
    runFor(1);
    EXPECT_THAT(after10Frames(), IsNear(10, 20));
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(TweenTest, ACompletionIsDroppedWithItsOwnerButTheMoveGoesOn) {
    Object& owner = Object::create("owner");
    Tween::moveTo(*ball, {5, 5, 0}, 0.1f).then(owner, note("orphan"));
    owner.destroy();
    ball->setActive(false);
    runFor(0.2);
    EXPECT_THAT(ball->position(), IsNear(5, 5));
    EXPECT_THAT(completed, IsEmpty());
}

TEST_F(TweenTest, TheStepSurvivesCompletionsThatThrowStopOrDeleteOthers) {
    Object& other = Object::create("other");
    Tween::turnBy(*ball, 1, 0).then(*ball, [] { throw std::runtime_error("broken"); });
    Tween::moveTo(*ball, Vec3(1), 0).then(*ball, [&] {
        Tween::stop(other);
        parent->destroy();
    });
    // Neither this nor the next completion may run, though their owner lives: the one before has
    // deleted the ball and stopped the tweens of other.
    Tween::scaleTo(*ball, Vec3(2), 0).then(other, note("deleted"));
    Tween::moveTo(other, Vec3(1), 0).then(other, note("stopped"));
    Tween::moveTo(Object::create("last"), Vec3(1), 0).then(other, [&] {
        // Deletes the owner of the completion that is running; it must still get to its next line.
        scene().clear();
        completed.push_back("last");
    });
    runFrames(2);
    EXPECT_THAT(completed, ElementsAre("last"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ball: broken")));
    EXPECT_THAT(tweens().objects(), IsEmpty());
}

}  // namespace
