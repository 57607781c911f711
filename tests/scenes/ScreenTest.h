#pragma once

#include "core/ACCOUNT.h"
#include "support/LevelTest.h"

/// The real screens between the levels.
class ScreenTest : public LevelTest {
protected:
    /// Gives that many stars to each of the levels with these numbers in the story.
    static void win(int first, int last, int stars = 1) {
        for (int number = first; number <= last; ++number) {
            ACCOUNT::AddResults(fmt::format("scene-{:02}", number), stars);
        }
    }

    /// Opens the screen, and waits for the curtain.
    void show(const std::string& sceneName) {
        open(sceneName);
        runFor(1);
    }

    /// The message with which the screen is leaving; empty while it stays.
    static std::string destination() { return game().isLeaving() ? game().onKillMessage : ""; }
};
