/*
 * Fits the screen to the window's width and keeps it no taller than 4:3.
 */
#include "platform/device/Screen.h"

#include <algorithm>

#include "platform/Engine.h"

void Screen::fitInto(int windowWidth, int windowHeight) {
    width = std::max(windowWidth, 1);
    // A window of 800 by 1000 gets a height of 600 and bars of 200.
    height = std::max(std::min(windowHeight, width * 3 / 4), 1);
    barHeight = std::max(windowHeight - height, 0) / 2;
}

Screen& screen() {
    return engine().state<Screen>();
}
