/*
 * Moves draggable objects and doors with a simulated finger and checks where they end up, frame by
 * frame where a return takes time. A drag runs from press or slide-on, through moves limited by an
 * area or rail, to a release that may start a flight back to the base point. Callbacks and
 * messages are recorded in order, since the order of release and return is part of what is
 * checked. The canvas tests use their own fixture, because there the item also changes its parent
 * while it is held.
 */
#include "behaviours/Drags.h"
#include "platform/audio/AudioSource.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DragTest = BehaviourTest;

TEST_F(DragTest, FollowsTheFingerAndReturnsAfterARelease) {
    const auto drag = place<ObjectDrag>(R"(onBackMessage="BACK")");
    // The callbacks receive the id of the dragged object; any other id is recorded as "?" and
    // fails the order check.
    drag->onReleaseAction = [&](int id) { messages.push_back(id == thing->id() ? "release" : "?"); };
    drag->onBackAction = [&](int id) { messages.push_back(id == thing->id() ? "back" : "?"); };

    finger.press({30, 30});
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    // The grip point is kept: pressed at (30, 30) and moved to (430, 80), the object shifts by
    // (400, 50) and doesn't centre itself on the finger.
    finger.moveTo({430, 80});
    EXPECT_THAT(thing->position(), IsNear(400, 50));
    finger.lift();
    EXPECT_TRUE(drag->IsBack() && !drag->IsDrag());
    // The back message goes out when the return begins, whereas onBackAction runs when it is over.
    // Taking the messages here empties the list, so the later check sees only what the arrival
    // adds.
    EXPECT_THAT(takeMessages(), ElementsAre("release", "BACK"));
    runFor(0.35);
    EXPECT_EQ(thing->position(), Vec3(0));
    EXPECT_FALSE(drag->IsBack());
    EXPECT_THAT(messages, ElementsAre("back"));
}

TEST_F(DragTest, IsPickedUpByAFingerThatSlidesOntoIt) {
    const auto drag = place<ObjectDrag>();
    finger.drag({-300, 0}, {-100, 0});
    EXPECT_FALSE(drag->IsDrag());
    // The object is picked up at (-20, 0), so that offset is kept and a finger at 180 puts it at
    // 200.
    finger.moveTo({-20, 0});
    finger.moveTo({180, 0});
    EXPECT_THAT(thing->position(), IsNear(200, 0));
}

TEST_F(DragTest, StaysWithinItsArea) {
    // dragDXY is a reach to either side of the start, so "0 50" from (150, 0) allows y from -50 to
    // 50. dragRect is x, y, width and height, so "100 0 200 0" allows x from 100 to 300 at y 0.
    // Zero reach pins the object.
    const struct {
        const char* fields;
        Vec2 low, high;
    } areas[] = {
        {R"(dragDXY="0 50")", {150, -50}, {150, 50}},
        {R"(dragRect="100 0 200 0")", {100, 0}, {300, 0}},
        {R"(dragDXY="0 0")", {150, 0}, {150, 0}},
    };
    for (const auto& area : areas) {
        SCOPED_TRACE(area.fields);
        place<ObjectDrag>(area.fields, R"(position="150 0")");
        finger.drag({150, 0}, {-400, -300});
        EXPECT_THAT(thing->position(), IsNear(area.low.x, area.low.y));
        finger.moveTo({500, 300});
        EXPECT_THAT(thing->position(), IsNear(area.high.x, area.high.y));
        finger.lift();
    }
}

TEST_F(DragTest, MayStartAnywhereInItsAreaAndStayWhereItIsDropped) {
    const auto drag = place<ObjectDrag>(
        R"(dragRect="100 100 50 50" randomStartPlace="true" backForceOn="false" onBackMessage="B")");
    const Vec2 start = thing->xy();
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((Rect{100, 100, 50, 50}.contains(start)));
    EXPECT_EQ(drag->getBasePosition(), Vec3(0));
    // The drop point lies outside the area, so the object stops at its far corner, 100 + 50 on
    // both axes, and stays there without a back message.
    finger.drag(start, {400, 300});
    finger.lift();
    runFor(0.5);
    EXPECT_THAT(thing->position(), IsNear(150, 150));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DragTest, GoesToANewBasePointUnlessItIsNearOrHeld) {
    const auto drag = place<ObjectDrag>();
    // A base point one unit away is too near to set the object moving.
    drag->setBasePosition({1, 0, 0});
    runFor(0.4);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    drag->setBasePosition({100, 0, 0});
    runFor(0.4);
    EXPECT_THAT(thing->position(), IsNear(100, 0));

    finger.press({100, 0});
    // A new base point doesn't pull the object out of the finger's hold; it takes effect after the
    // release.
    drag->setBasePosition({-200, 0, 0});
    runFrames(5);
    EXPECT_THAT(thing->position(), IsNear(100, 0));
    finger.lift();
    runFor(0.4);
    EXPECT_THAT(thing->position(), IsNear(-200, 0));
}

TEST_F(DragTest, ARailIsChosenByTheFirstMoveAndKeptAwayFromTheJunction) {
    place<ObjectDragAxis>(R"(dragToSet="100 0 0; 0 100 0")");
    // Three units are too short a move to choose a rail, so the object waits at the junction.
    finger.drag({0, 0}, {3, 0});
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    // The move is longer in x, but to the left, where no rail leads; the upward rail wins and
    // takes the 40.
    finger.moveTo({-60, 40});
    EXPECT_THAT(thing->position(), IsNear(0, 40));
    finger.moveTo({200, 300});
    EXPECT_THAT(thing->position(), IsNear(0, 100));
    finger.lift();

    // Away from the junction the rail is already settled, so 200 units sideways count for nothing
    // and only y follows, down to 30.
    finger.drag({0, 100}, {200, 30});
    EXPECT_THAT(thing->position(), IsNear(0, 30));
    finger.moveTo({0, 50});  // a change of mind doesn't throw it back to the base point
    EXPECT_THAT(thing->position(), IsNear(0, 50));
    finger.moveTo({0, -10});
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    finger.lift();

    // Back at the junction the choice is open again, and this move picks the other rail.
    finger.drag({0, 0}, {70, 10});
    EXPECT_THAT(thing->position(), IsNear(70, 0));
}

TEST_F(DragTest, AMirroredRailRunsBothWaysInTheWorldAndMaySpringBack) {
    const auto bolt = place<ObjectDragAxis>(R"(dragTo="100 0 0" mirror="true" backTime="1")");
    // The parent is turned and scaled to show that the rail keeps its direction and its 100 units
    // in the world, not in the parent's space.
    thing->setParent(load(R"(<object rotation="90" scale="2"/>)"));
    int releases = 0;
    bolt->onReleaseAction = [&](int) { ++releases; };

    finger.drag({0, 0}, {300, 50});
    EXPECT_THAT(thing->position(), IsNear(100, 0));
    finger.moveTo({-300, 0});
    EXPECT_THAT(thing->position(), IsNear(-100, 0));
    finger.lift();
    runFor(0.5);
    // Half of the one-second return has passed, so the object is halfway from -100 to 0.
    EXPECT_THAT(thing->position(), IsWithin(4, -50, 0));
    // A tap during the return neither stops it nor counts as another release.
    finger.tap(*thing);
    runFor(0.6);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    EXPECT_EQ(releases, 1);
}

class CanvasDragTest : public GameTest {
protected:
    CanvasDragTest() {
        drag->onTouchAction = [this](int) { calls.emplace_back("touch"); };
        drag->onReleaseAction = [this](int) { calls.emplace_back("release"); };
        drag->onBackCompleteAction = [this](int) { calls.emplace_back("back"); };
    }

    // Members are initialised in this order, each from the one before, and all before the
    // constructor's body attaches the callbacks.
    Ref<Object> canvas = load(R"(
        <object><Canvas/><EventSystem/>
          <object name="tray"><object name="item"><RectTransform size="100 100"/><Image/><ObjectDragUI/></object></object>
        </object>)");
    Ref<Object> item = canvas->find("item");
    Ref<ObjectDragUI> drag = item->get<ObjectDragUI>();
    std::vector<std::string> calls;
};

TEST_F(CanvasDragTest, IsLiftedOutOfItsTrayAndFliesBackAtItsSpeed) {
    drag->range = {0, -30, -1, 30};
    finger.drag({0, 0}, {400, 200});
    EXPECT_EQ(item->parent(), canvas);
    // The item starts at (512, 384). The range leaves x free, giving 512 + 400 = 912, but allows
    // no rise, so y stays at 384.
    EXPECT_THAT(drag->GetScreenPosition(), IsNear(912, 384));
    finger.lift();
    EXPECT_EQ(item->parent()->name, "tray");
    // The way back is 400 long and takes more than 0.15 s but at most 0.21 s, a speed of roughly
    // 1900 to 2700 units a second.
    runFor(0.15);
    EXPECT_TRUE(drag->IsBack());
    runFor(0.06);
    EXPECT_THAT(drag->GetScreenPosition(), IsNear(512, 384));
    EXPECT_THAT(calls, ElementsAre("touch", "release", "back"));
}

TEST_F(CanvasDragTest, JumpsBackFromNearbyAndWithoutSpeedStays) {
    // This is only about 49 units from home, so the release puts the item back at once, without a
    // flight.
    finger.drag({0, 0}, {20, 45});
    EXPECT_TRUE(drag->IsTouched());
    finger.lift();
    EXPECT_FALSE(drag->IsTouched() || drag->IsBack());
    EXPECT_THAT(item->position(), IsNear(512, 384));

    drag->backSpeed = 0;
    finger.drag({0, 0}, {200, 0});
    finger.lift();
    runFor(0.5);
    EXPECT_THAT(item->position(), IsNear(712, 384));
    drag->SetBack();
    EXPECT_THAT(item->position(), IsNear(512, 384));
}

TEST_F(CanvasDragTest, IgnoresAPressOnItsWayBack) {
    // At this speed the 200 units take two seconds, so the tap is sure to meet the item under way.
    drag->backSpeed = 100;
    finger.drag({0, 0}, {200, 0});
    finger.lift();
    finger.tap({200, 0});
    EXPECT_THAT(calls, ElementsAre("touch", "release"));
}

TEST_F(DragTest, ADoorOpensOnALongSlideInItsDirection) {
    // An angle of 270 equals -90. A slide about 18 degrees off its direction still opens the door,
    // while one 48 degrees off, one of 99 units and one the opposite way do not.
    const struct {
        int direction;
        Vec2 slide;
        bool opens;
    } slides[] = {
        {270, {0, -150}, true}, {-90, {0, -150}, true}, {10, {150, -20}, true},
        {0, {99, 0}, false},    {0, {100, 110}, false}, {90, {0, -150}, false},
    };
    for (const auto& each : slides) {
        SCOPED_TRACE(each.direction);
        place<ObjectDoor>(fmt::format(R"(onSlideMessage="OPEN" slideDirection="{}")", each.direction));
        finger.drag({0, 0}, each.slide, 4);
        finger.lift();
        EXPECT_EQ(takeMessages().size(), each.opens ? 1 : 0);
    }
}

TEST_F(DragTest, ADoorKeepsItsSoundForItsOneOpening) {
    place<ObjectDoor>(R"(onSlideMessage="OPEN" scaleTo="0.1 1 1" audioAction="effects/pop")");
    finger.tap({0, 0});
    finger.drag({100, 0}, {400, 0});  // this finger never was on the door
    finger.lift();
    // The audio source is created by the opening itself, so its absence shows that neither gesture
    // counted.
    EXPECT_FALSE(thing->get<AudioSource>());

    finger.drag({0, 0}, {120, 0}, 2);
    EXPECT_TRUE(thing->get<AudioSource>()->isPlaying());
    // The same finger slides on past the opening, which must not send a second message.
    finger.moveTo({400, 0}, 5);
    runFor(1);
    EXPECT_THAT(thing->localScale(), IsNear(0.1f, 1, 1));
    EXPECT_THAT(messages, ElementsAre("OPEN"));
}

}  // namespace
