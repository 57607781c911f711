#pragma once

#include <functional>
#include <optional>
#include <string>

#include "playtest/SceneReport.h"

/// Runs the engine's frames on a simulated clock, and reports on each scene that goes by. It only looks.
class Recorder {
public:
    static constexpr double FRAME = 1.0 / 60;

    struct Setup {
        bool draw = false;
        /// Where screenshots go; empty for none.
        std::string shotsFolder;
        std::function<void(const SceneReport&)> onReport;
    };

    explicit Recorder(Setup setup);

    void runFrame();
    /// Reports on the scene in which the run stops.
    void finish();

private:
    struct Visit {
        SceneReport report;
        Ref<Game> game;
        bool isLevel = false;
        double began = 0;
        int errorsBefore = 0;
        /// Objects with higher ids were made during this visit.
        int lastIdBefore = 0;
        bool shotStart = false;
        int resultFrames = 0;
        size_t playShots = 0;
    };

    void beginVisit();
    void observe();
    void takeDueShots();
    void shoot(std::string_view suffix) const;

    Setup setup;
    std::optional<Visit> visit;
};
