#pragma once

#include "core/LevelList.h"

/// The levels of the game, made from a built-in table and the story's lines.
struct LevelCatalogue {
    LevelCatalogue();

    LevelList levelsMain;
    LevelList levelsBonus;
};
