#pragma once

#include <string_view>
#include <vector>

#include "core/RecordLevel.h"

/// Levels in the order of play. A lookup that finds none gives null, or the position -1.
struct LevelList {
    std::vector<RecordLevel> levels;

    int count() const { return static_cast<int>(levels.size()); }
    const RecordLevel* at(int position) const;
    int positionOf(std::string_view id) const;
    /// The level that many places after the one with that id.
    const RecordLevel* find(std::string_view id, int placesOn = 0) const;
    const RecordLevel* findByVisual(std::string_view visual) const;
    /// The position of the first level without stars that follows one with stars. Without such a level: -1 if
    /// the last one has stars, and else 0.
    int positionToPlay() const;
};
