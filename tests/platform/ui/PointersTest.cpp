/*
 * Sends fingers and the mouse at buttons and scroll views and checks which events, clicks and
 * scrolling come of it. `show` loads a canvas with an event system, finds its button and counts
 * the button's clicks in `clicks`. A `Recorder` on an object notes the pointer events that arrive
 * there and can run a callback at each. Finger positions count from the middle of the screen,
 * while raw mouse input takes screen positions, hence the calls of `toScreen`.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Serves in two ways: added to an object by code, it notes pointer events; named in XML, it offers
// the operation "Note" for a button to call.
class Recorder final : public PointerHandler {
public:
    std::vector<std::string> events;
    std::function<void()> onEvent = [] {};

    void describe(Fields& fields) override {
        fields.operation("Note", [this] { record("note"); });
    }
    void onPointerEnter(const Pointer&) override { record("enter"); }
    void onPointerExit(const Pointer&) override { record("exit"); }
    void onPointerDown(const Pointer&) override { record("down"); }
    void onPointerUp(const Pointer&) override { record("up"); }
    void onPointerClick(const Pointer&) override { record("click"); }

private:
    // The event is stored first, so the callback can count it. Nothing may follow the callback,
    // which may clear the scene that this recorder belongs to.
    void record(const char* event) {
        events.emplace_back(event);
        onEvent();
    }
};

class PointersTest : public EngineTest {
protected:
    // The button's object has no graphic of its own; the image is on a child. A touch has to find
    // its way from the image up to the button.
    static constexpr const char* BUTTON = R"(
        <object name="button"><Button/><object><RectTransform size="100 100"/><Image/></object></object>)";
    /// A view 400 wide in the middle of the screen, on content 1000 wide with the button 200 from its left.
    inline static const std::string SCROLLER = std::string(R"(
        <object><RectTransform size="400 200"/><ScrollView content="#content" vertical="false"/>
          <object name="content"><RectTransform anchor="left tall" pivot="0 0.5" size="1000 0"/>
            <object position="200 0">)") + BUTTON +
                                               "</object></object></object>";

    // The elements must contain a button, as its click action is set right away.
    void show(const std::string& elements) {
        canvas = load("<object><Canvas/><EventSystem/>" + elements + "</object>");
        button = canvas->getBelow<Button>();
        button->onClickAction = [this] { ++clicks; };
    }
    // Resets the count, so that each case of a loop starts from zero.
    int takeClicks() { return std::exchange(clicks, 0); }
    // Content moves left as the view advances, so the sign is turned: 0 at the start, 600 at the
    // far end, where 1000 of content meets a view of 400.
    float scrolled() { return -canvas->find("content")->localXY().x; }

    Ref<Object> canvas;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(PointersTest, FingersAndTheMouseGiveTheSameEvents) {
    show(BUTTON);
    Recorder& recorder = button->object().add<Recorder>();
    finger.tap({10, 10});
    runFrames(3);
    EXPECT_THAT(std::exchange(recorder.events, {}), ElementsAre("enter", "down", "up", "click", "exit"));

    input().mouseMove(toScreen({0, 0, 0}));
    input().mouseDown();
    input().mouseUp();
    // A lifted finger leaves the button by itself, but a mouse has to move away before there is an
    // exit.
    input().mouseMove({5, 5});
    runFrames(5);
    EXPECT_THAT(recorder.events, ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_EQ(clicks, 2);
}

// The button reaches from -50 to 50. Ending at 85 still counts, 35 beyond its edge, while 150 is
// too far. A press at 60 began outside and is no click, even though it ends inside.
TEST_F(PointersTest, AWobblyTapIsAClickButSlidingAwayIsNot) {
    const struct {
        Vec2 from, to;
        int clicks;
    } cases[] = {
        {{-45, 0}, {45, 0}, 1}, {{45, 0}, {85, 0}, 1}, {{45, 0}, {150, 0}, 0}, {{60, 0}, {40, 0}, 0}};
    show(BUTTON);
    for (const auto& each : cases) {
        finger.drag(each.from, each.to);
        finger.lift();
        EXPECT_EQ(takeClicks(), each.clicks) << each.from.x << " to " << each.to.x;
    }
}

TEST_F(PointersTest, AClickRunsTheBoundOperationAndThenTheCallback) {
    // The type must be known before `show` reads XML that names it.
    content().types.add<Recorder>();
    show(R"(<object name="panel"><Recorder/></object>
            <object><Image picture="ui/button-ok"/><Button onClick="#panel.Note"/></object>)");
    Recorder& recorder = *canvas->getBelow<Recorder>();
    button->onClickAction = [&] { recorder.events.emplace_back("callback"); };
    finger.tap({60, 0});
    EXPECT_THAT(recorder.events, ElementsAre("note", "callback"));
}

TEST_F(PointersTest, TwoFingersOnAButtonClickItOnce) {
    show(BUTTON);
    finger.press({0, 0});
    secondFinger.tap({10, 0});
    // The second finger has come and gone, but the first still holds the button down.
    EXPECT_EQ(button->sunk(), 1);
    finger.lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointersTest, APressThatIsInterruptedIsNoClick) {
    show(BUTTON);
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { canvas->get<EventSystem>()->setEnabled(!on); },
        [&](bool on) { button->object().setActive(!on); },
        [&](bool on) { engine().setInBackground(on); },
    };
    // The finger is lifted after the interruption is over, when the button works again. The press
    // must have been forgotten by then, or this lift would complete a click.
    for (const auto& interrupt : interruptions) {
        finger.press({0, 0});
        interrupt(true);
        runFrames();
        interrupt(false);
        finger.lift();
        runFor(0.3);
        EXPECT_EQ(takeClicks(), 0);
        EXPECT_EQ(button->sunk(), 0);
    }
}

// The left image is fully transparent and blocks all the same; the right one is visible but lets
// the pointer through. The third would fill the screen, yet at a scale of 0 it covers nothing.
TEST_F(PointersTest, TheTopmostGraphicThatTakesThePointerBlocksThoseBelow) {
    const Ref<Object> cover = load(R"(
        <object><Canvas sortOrder="1"/>
          <object name="left" position="-30 0"><RectTransform size="40 100"/><Image color="#00000000"/></object>
          <object position="30 0"><RectTransform size="40 100"/><Image takesPointer="false"/></object>
          <object scale="0"><RectTransform anchor="fill"/><Image/></object>
        </object>)");
    show(BUTTON);

    finger.tap({-30, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(canvases().hit(toScreen({-30, 0, 0})), cover->find("left"));
    finger.tap({30, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::receiverAt(toScreen({30, 0, 0})), canvas->find("button"));
}

TEST_F(PointersTest, AButtonThatIsNotInteractableNeitherActsNorSinks) {
    show(BUTTON);
    finger.tap({0, 0});
    EXPECT_EQ(takeClicks(), 1);
    button->interactable = false;
    // Lets the button rise from the first tap, so that a depth of 0 below speaks for the second
    // press.
    runFor(0.3);
    finger.press({0, 0});
    runFrames();
    EXPECT_EQ(button->sunk(), 0);
    finger.lift();
    runFrames();
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(PointersTest, AHandlerMayDeleteEverythingAtAnyEvent) {
    // A tap brings five events, so each of them in turn is the one at which the scene is cleared.
    for (size_t fatal = 1; fatal <= 5; ++fatal) {
        show(SCROLLER);
        Recorder& recorder = button->object().add<Recorder>();
        recorder.onEvent = [&] {
            if (recorder.events.size() == fatal) scene().clear();
        };
        finger.tap({0, 0});
        EXPECT_FALSE(canvas) << fatal;
    }
}

TEST_F(PointersTest, InAScrollViewAWobbleClicksAndADragScrolls) {
    show(SCROLLER);
    // A move of 20 is still a tap: it clicks and leaves the content where it is.
    finger.drag({0, 0}, {-20, 10});
    finger.lift();
    EXPECT_EQ(takeClicks(), 1);
    EXPECT_EQ(scrolled(), 0);

    finger.drag({0, 0}, {-230, 40});
    // Holding still before lifting takes away the speed, so no glide adds to the 230 that the
    // finger moved.
    runFor(0.5);
    finger.lift();
    runFor(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scrolled(), 230, 0.1);
    EXPECT_EQ(button->sunk(), 0);

    // The button now spans -280 to -180 and the view begins at -200. A strip of the button is
    // still visible, but this point lies outside the view.
    finger.tap({-230, 0});
    EXPECT_EQ(clicks, 0) << "the button's middle is out of view";
}

TEST_F(PointersTest, AFlingGlidesUntilItIsCaughtOrTheContentEnds) {
    show(SCROLLER);
    finger.drag({150, 0}, {70, 0}, 6);
    finger.lift();
    runFrames(3);
    // The finger moved 80, so the rest is gliding.
    EXPECT_GT(scrolled(), 110);

    // The button's middle is at minus the scrolled distance, so this touch lands on the button. It
    // stops the glide and must not click as well.
    finger.tap({-scrolled() - 10, 0});
    const float caught = scrolled();
    runFor(1);
    EXPECT_EQ(scrolled(), caught);
    EXPECT_EQ(clicks, 0);

    // At a height of 80 the finger passes above the button, which ends at 50. The fling would
    // carry on past the end of the content, and has to stop at 600.
    finger.drag({150, 80}, {-50, 80}, 4);
    finger.lift();
    runFor(2);
    EXPECT_NEAR(scrolled(), 600, 0.01);

    // Code may put the content where a gap opens at its left; the next frame brings it back to the
    // edge.
    canvas->find("content")->setLocalXY({300, 0});
    runFrames();
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

}  // namespace
