/*
 * Sorts SDL's events into calls on the input and the engine. `resize` has to come before the first
 * event with a position, because `toScreen` works with the sizes it stores. Fingers arrive as
 * fractions of the window and the mouse in points, so the mouse is divided by the window's size
 * first and both then take the same way. Touches, clicks and keys only join the input's queue
 * here, while tilt, background and quitting are passed on at once.
 */
#include "platform/device/WindowEvents.h"

#include <SDL.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

namespace {

// Android's back button shares a key with Escape. A key that isn't listed gives nothing and is
// dropped.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_HOME: return Key::Home;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    // A repeat is no new press, and one that came in the frame of the press would hold up the
    // input's queue until the next frame.
    if (!key || event.repeat) return;
    if (event.type == SDL_KEYDOWN) {
        input().keyDown(*key);
    } else {
        input().keyUp(*key);
    }
}

/// The sensor tells the force that holds the phone up, along the axes of a phone held upright. The game wants
/// to know which way is down on its screen.
Vec3 accelerationOf(const SDL_SensorEvent& event) {
    // Negating turns the force that holds the phone into the pull on it. A phone resting in
    // `LandscapeLeft` reads about (9.8, 0, 0), so `down` is (-1, 0, 0), and the turn below makes
    // it (0, -1, 0), the bottom of the screen.
    const Vec3 down = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
    switch (screen().orientation) {
        case Screen::Orientation::LandscapeLeft: return {-down.y, down.x, down.z};
        case Screen::Orientation::LandscapeRight: return {down.y, -down.x, down.z};
        case Screen::Orientation::PortraitUpsideDown: return {-down.x, -down.y, down.z};
        default: return down;
    }
}

void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The releases may go to another window from now on, so without this a key or button could
        // stay held.
        case SDL_WINDOWEVENT_FOCUS_LOST: input().liftAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED: engine().setInBackground(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: engine().setInBackground(false); break;
    }
}

}  // namespace

void WindowEvents::resize(glm::ivec2 points, glm::ivec2 pixels) {
    // Mouse positions are divided by this size, so it may not be 0.
    windowPoints = glm::max(points, 1);
    windowPixels = glm::max(pixels, 1);
    screen().fitInto(pixels.x, pixels.y);
}

void WindowEvents::handle(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. The finger events report those already.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input().mouseMove(toScreen(Vec2(event.motion.x, event.motion.y) / windowPoints));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_SENSORUPDATE: input().setAcceleration(accelerationOf(event.sensor)); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: engine().setInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine().setInBackground(false); break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT: engine().quit(); break;
    }
}

void WindowEvents::handleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The reverse case: a touch that SDL made out of the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;

    const int id = static_cast<int>(finger.fingerId);
    const Vec2 position = toScreen({finger.x, finger.y});
    switch (event.type) {
        case SDL_FINGERDOWN: input().fingerDown(id, position); break;
        case SDL_FINGERMOTION: input().fingerMove(id, position); break;
        case SDL_FINGERUP: input().fingerUp(id); break;
    }
}

void WindowEvents::handleMouseButton(const SDL_Event& event) const {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    // The position goes into the queue ahead of the press or release, so that a click counts where
    // it happened even if no motion came before it.
    input().mouseMove(toScreen(Vec2(button.x, button.y) / windowPoints));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input().mouseDown();
    } else {
        input().mouseUp();
    }
}

// SDL counts y from the top and the screen from the bottom, above a bar. In a window of 800x600
// pixels with a bar of 50, the fraction (0.5, 0.25) becomes (400, 450) and then (400, 400).
Vec2 WindowEvents::toScreen(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * windowPixels - Vec2(0, screen().barHeight);
}
