#pragma once

#include <string>

#include "core/StringLocalized.h"

/// A level of the catalogue.
struct RecordLevel {
    std::string id{};
    /// The name of its scene.
    std::string visual{};
    /// Its picture in the level index.
    std::string pic{};

    // What the start, win and fail panels show and say.
    StringLocalized txt_title{};
    StringLocalized txt_intro{};
    StringLocalized txt_finish{};
    StringLocalized txt_fail{};
    std::string audio_intro{};
    std::string audio_finish{};
    std::string audio_fail{};

    /// The web address of a video to play on the way to the next level; most have none.
    std::string video{};

    // Seconds within which the level earns three stars, two, and one. All are 0 without a time limit.
    float timeGold = 0;
    float timeSilver = 0;
    float timeCooper = 0;

    void describe(Fields& fields);
    std::string ToString() const;
};

/// The level that is being played. The levels themselves stay in the catalogue.
struct CurrentLevel {
    /// Null on the screens between levels.
    const RecordLevel* currLevel = nullptr;
    /// The last level with an id that was made current.
    const RecordLevel* lastValidLevel = nullptr;

    void set(const RecordLevel* level);
};

CurrentLevel& currentLevel();
