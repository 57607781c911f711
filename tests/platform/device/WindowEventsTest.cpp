/*
 * Feeds hand-made SDL events to `WindowEvents` and reads the outcome from the engine's screen,
 * input and clock. Each `send` handles its events in order and then runs one frame, because input
 * changes show only in a frame. SDL counts positions from the top left, while the game counts them
 * from the bottom left of the area between the bars.
 */
#include "platform/device/WindowEvents.h"

#include <SDL2/SDL_events.h>

#include "platform/device/Screen.h"
#include "support/EngineTest.h"

namespace {

/// A square window on a display with two pixels to the point.
class WindowEventsTest : public EngineTest {
protected:
    WindowEventsTest() { events.resize({400, 400}, {800, 800}); }

    void send(std::initializer_list<SDL_Event> all) {
        for (const SDL_Event& event : all) events.handle(event);
        runFrames();
    }

    static SDL_Event click(Uint32 mouse, Uint8 button, int x, int y) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = x, .y = y}};
    }
    static SDL_Event touch(SDL_TouchID surface, float x, float y) {
        return {.tfinger = {.type = SDL_FINGERDOWN, .touchId = surface, .fingerId = surface, .x = x, .y = y}};
    }
    static SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    WindowEvents events;
};

TEST_F(WindowEventsTest, ANarrowWindowHasBarsAndPointsCountFromTheLowerOne) {
    EXPECT_THAT(screen().size(), IsNear(800, 600));
    // The 800 by 600 screen leaves bars of 100 pixels above and below. The click is 50 points, or
    // 100 pixels, above the window's lower edge, just where the lower bar ends, so y is 0; x is
    // 100 * 2 = 200.
    send({click(0, SDL_BUTTON_LEFT, 100, 350)});
    EXPECT_TRUE(input().mousePressed());
    EXPECT_THAT(input().mousePosition(), IsNear(200, 0));

    events.resize({1280, 720}, {1280, 720});
    EXPECT_THAT(screen().size(), IsNear(1280, 720));
    EXPECT_EQ(screen().barHeight, 0);
}

TEST_F(WindowEventsTest, AFingerIsNeverAlsoAMousePressNorTheMouseAFinger) {
    // SDL marks a mouse event made from a touch, and a touch made from the mouse, with these ids;
    // both must be dropped. The real finger is 0.125 * 800 = 100 pixels from the top, so 800 - 100
    // - 100 = 600 above the lower bar.
    send({touch(1, 0.25f, 0.125f), click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 100, 50),
          touch(SDL_MOUSE_TOUCHID, 0, 0), click(0, SDL_BUTTON_RIGHT, 0, 0)});
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_THAT(input().touches()[0].position, IsNear(200, 600));
    EXPECT_FALSE(input().mouseHeld());
}

TEST_F(WindowEventsTest, LosingFocusLiftsEverythingAndMinimisingStopsTheGame) {
    send({touch(1, 0.5f, 0.5f), {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}}});
    EXPECT_TRUE(input().keyPressed(Key::Escape));
    send({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(input().touches().at(0).phase, Touch::Phase::Ended);
    EXPECT_FALSE(input().keyHeld(Key::Escape));

    const double before = now();
    // `send` runs a frame here too, yet the clock must stand still.
    send({window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(now(), before);
    send({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_GT(now(), before);
}

TEST_F(WindowEventsTest, GravityPointsDownTheScreenHoweverThePhoneIsHeld) {
    using enum Screen::Orientation;
    const std::pair<Screen::Orientation, Vec2> upwards[]{{Portrait, {0, 1}},
                                                         {PortraitUpsideDown, {0, -1}},
                                                         {LandscapeLeft, {1, 0}},
                                                         {LandscapeRight, {-1, 0}}};
    for (const auto& [orientation, up] : upwards) {
        screen().orientation = orientation;
        // A sensor at rest reports the force that holds the phone up, so the reading points
        // upwards and gravity is its opposite, in units of g.
        const Vec2 force = up * SDL_STANDARD_GRAVITY;
        send({{.sensor = {.type = SDL_SENSORUPDATE, .data = {force.x, force.y}}}});
        EXPECT_THAT(input().acceleration(), IsNear(0, -1, 0));
    }
}

}  // namespace
