#pragma once

#include "bake/Oven.h"

struct BakePaths {
    Path content;    ///< the sources
    Path baked;      ///< what the game loads
    Path cache;      ///< finished work, shared between checkouts
    Path iconSet;    ///< the icon set's icons.json
    Path typeface;   ///< a TrueType file with Latin and Cyrillic letters
    Path soundfont;  ///< General MIDI instruments
};

/// Turns the content's sources into what the game loads, doing only what changed.
/// Whatever goes wrong is among the report's failures.
BakeReport bake(const BakePaths& paths);
