/*
 * Checks which touch hooks an object gets from fingers and the mouse, in which order and in which
 * frame. `Probe` writes each hook into a string, and `take` returns and clears it, so a test
 * compares exactly what happened since the last call. Later tests cover locking, callbacks that
 * remove their own object, the sounds, messages and events of a tap, and the conversion from
 * pixels to world units.
 */
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "sprites/TouchObjectController.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

/// Notes the hooks of each frame.
class Probe final : public TouchObject {
public:
    std::string take() { return std::exchange(heard, ""); }

    Vec2 slid{0};

private:
    void onGlobalTouchAction() override { heard += "global "; }
    void onTouchAction() override { heard += "touch "; }
    void onTapAction() override { heard += "tap "; }
    void onSlideAction(Vec2 delta) override {
        heard += "slide ";
        slid = delta;
    }
    void onGlobalSlideAction(Vec2) override { heard += "globalSlide "; }
    // There is no space after this word, so the records of two frames taken together run into each
    // other, as in "updateglobal".
    void Update_This() override { heard += "update"; }

    std::string heard;
};

class TouchTest : public GameTest {
protected:
    Probe& probeAt(Vec2 place) {
        Object& object = Object::create("probe", root);
        object.setXY(place);
        // The box reaches 50 units to each side of its place, which decides what the points in the
        // tests hit.
        object.add<BoxCollider>().setSize({100, 100, 1});
        return object.add<Probe>();
    }
};

TEST_F(TouchTest, AFingerTapsAsItLandsAndSlidesBeyondTenPixels) {
    Probe& probe = probeAt({0, 0});
    runFrames();
    EXPECT_EQ(probe.take(), "update");
    EXPECT_EQ(TouchObject::getTouchPointScreen(), TouchObject::NULL_VECTOR2);

    finger.press({0, 0});
    EXPECT_EQ(probe.take(), "global touch tap update");
    // This is 10 pixels right of the middle of a screen 1024 wide, and exactly ten isn't a slide
    // yet. `finger` doesn't learn of this move, but the next `moveTo` takes a single frame and so
    // goes straight to its end.
    input().fingerMove(0, {522, 384});
    runFrames();
    EXPECT_EQ(probe.take(), "global touch update");
    finger.moveTo({30, 0});
    EXPECT_EQ(probe.take(), "global touch slide globalSlide update");
    // The slide is measured from the place in the frame before, 30 - 10 = 20, and not from where
    // the finger landed.
    EXPECT_THAT(probe.slid, IsNear(20, 0));
    finger.moveTo({200, 0});
    // Off the object only the global hooks are left. Coming back gives touch and slide again but
    // no second tap.
    EXPECT_EQ(probe.take(), "global globalSlide update");
    EXPECT_THAT(TouchObject::getTouchPoint(), IsNear(200, 0));
    finger.moveTo({0, 0});
    EXPECT_EQ(probe.take(), "global touch slide globalSlide update");
}

TEST_F(TouchTest, TheHeldMouseSlidesOnAnyMovementButNotAsItIsPressed) {
    Probe& probe = probeAt({0, 0});
    // The second pass presses 19 units from the last release, and that jump must not count as a
    // slide.
    for (const float x : {0, 20}) {
        input().mouseMove(toScreen({x, 0, 0}));
        input().mouseDown();
        runFrames();
        EXPECT_EQ(probe.take(), "global touch tap update");
        input().mouseMove(toScreen({x + 1, 0, 0}));
        runFrames();
        EXPECT_EQ(probe.take(), "global touch slide globalSlide update");
        input().mouseUp();
        runFrames();
        EXPECT_EQ(probe.take(), "update");
    }
}

TEST_F(TouchTest, OnlyTwoFingersTapEvenIfOneHitsNothing) {
    Probe& second = probeAt({-200, 0});
    Probe& third = probeAt({200, 0});
    // The first finger hits nothing but still uses up one of the two taps, so the third object is
    // touched without being tapped.
    input().fingerDown(1, toScreen({0, 0, 0}));
    input().fingerDown(2, toScreen({-200, 0, 0}));
    input().fingerDown(3, toScreen({200, 0, 0}));
    runFrames();
    EXPECT_EQ(second.take(), "global touch tap update");
    EXPECT_EQ(third.take(), "global touch update");
    EXPECT_THAT(TouchObject::getTouchPointList(), ElementsAre(IsNear(0, 0), IsNear(-200, 0), IsNear(200, 0)));
}

TEST_F(TouchTest, TheLockAndAFreezeSilenceEveryHook) {
    Probe& probe = probeAt({0, 0});
    TouchObject::Lock();
    finger.tap({0, 0});
    TouchObject::UnLock();
    probe.freeze();
    finger.tap({0, 0});
    // Neither the locked nor the frozen tap leaves a trace, not even of the update.
    EXPECT_EQ(probe.take(), "");

    probe.unfreeze();
    // Touches have to go on working after the controller's object is gone.
    TouchObject::touchObjectController()->object().destroy();
    runFrames();
    finger.press({0, 0});
    EXPECT_EQ(probe.take(), "updateglobal touch tap update");
}

TEST_F(TouchTest, ACallbackMayDeleteOrHideTheObject) {
    Probe& hidden = probeAt({0, 0});
    hidden.onTouchActionExtern = [&] { hidden.object().setActive(false); };
    finger.tap({0, 0});
    // The probe notes the touch before the callback hides it, and then neither the tap nor the
    // update of that frame follows.
    EXPECT_EQ(hidden.take(), "global touch ");

    Probe& deleted = probeAt({0, 0});
    deleted.onTapActionExtern = [&] { deleted.delete_(); };
    deleted.onTapActionExternId = [](int) { ADD_FAILURE() << "called after the deletion"; };
    const Ref<Probe> watch = deleted;
    finger.tap({0, 0});
    // A `Ref` turns false when what it refers to has been destroyed.
    EXPECT_FALSE(watch);
}

TEST_F(TouchTest, ATapPlaysItsSoundsInTurnSendsItsMessageAndRunsItsEvent) {
    const Ref<Object> bell = load(R"(<object name="bell">
        <SpriteTextureMap2D material="ui" pictureName="heart.png"/>
        <BoxCollider/>
        <TouchObjectExtended audioActions="effects/pop; music/sea" onTapMessage="RING"
                             onTapEvent="#echo.activateOnTap"/>
        <object name="echo"><TouchObject onTapMessage="ECHO"/></object>
    </object>)");
    // The third tap starts the list of sounds again. The collider is given no size, yet a tap off
    // the centre must hit it. The bell's own message comes before the one that its event sends
    // through the child.
    for (const char* clip : {"effects/pop", "music/sea", "effects/pop"}) {
        finger.tap({20, 10});
        EXPECT_EQ(bell->get<AudioSource>()->clip(), findAsset<AudioClip>(clip));
        EXPECT_TRUE(bell->get<AudioSource>()->isPlaying());
        EXPECT_THAT(takeMessages(), ElementsAre("RING", "ECHO"));
    }
}

TEST_F(TouchTest, RandomSoundsNeverComeThreeTimesRunning) {
    const Ref<Object> bell = load(
        R"(<object><TouchObjectExtended audioActions="effects/pop; music/sea" random="true"/></object>)");
    std::string played;
    for (int i = 0; i < 100; ++i) {
        bell->get<TouchObject>()->activateOnTap();
        played += bell->get<AudioSource>()->clip() == findAsset<AudioClip>("music/sea") ? 'b' : 'a';
    }
    // Pairs have to occur, or sounds that merely alternate would pass the next check.
    EXPECT_THAT(played, testing::ContainsRegex("aa|bb"));
    EXPECT_THAT(played, testing::Not(testing::ContainsRegex("aaa|bbb")));
}

TEST_F(TouchTest, PixelsBecomeUnitsAroundTheCamera) {
    Probe& probe = probeAt({100, 0});
    screen().width = 2048;
    screen().height = 1536;
    camera->setXY({100, 0});
    // The screen is twice its usual size, so a unit is 2 pixels: (1224 - 1024) / 2 = 100, plus the
    // camera's 100.
    EXPECT_THAT(TouchObject::screenToWorld2({1224, 768}), IsNear(200, 0));
    EXPECT_FALSE(TouchObject::hitObject({1144, 768}));
    // The point is at x = 160 and the box ends at 150. The reach of 15 must be in units, since 15
    // pixels would be only 7.5.
    EXPECT_EQ(TouchObject::hitObject({1144, 768}, 15).get(), &probe.object());
}

}  // namespace
