#pragma once

#include "platform/base/Math.h"

union SDL_Event;

/// Turns what happens to the window into the engine's screen, input and life.
class WindowEvents {
public:
    /// The window's size in the system's points, and in pixels, of which a dense display has more.
    void resize(glm::ivec2 points, glm::ivec2 pixels);
    void handle(const SDL_Event& event) const;

private:
    void handleFinger(const SDL_Event& event) const;
    void handleMouseButton(const SDL_Event& event) const;
    /// From fractions of the window, counted from its top-left corner.
    Vec2 toScreen(Vec2 fraction) const;

    Vec2 windowPoints{1};
    Vec2 windowPixels{1};
};
