#pragma once

#include "platform/base/Math.h"

/// The part of the display that the game draws on. Screen points are pixels from its bottom-left corner.
struct Screen {
    enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

    int width = 1024;
    int height = 768;
    /// The pixels of the window below the screen, and about as many above it, that stay black.
    int barHeight = 0;
    /// Pixels to the inch; 0 when it is not known.
    float dpi = 0;
    Orientation orientation = Orientation::LandscapeLeft;

    /// Fills a window of that many pixels. One narrower than 4:3 gets bars above and below.
    void fitInto(int windowWidth, int windowHeight);

    Vec2 size() const { return {width, height}; }
    float aspect() const { return size().x / size().y; }
    bool isLandscape() const {
        return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
    }
};

/// The window, or whoever runs the engine without one, keeps it up to date.
Screen& screen();
