#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bake/Atlas.h"
#include "bake/Files.h"

/// The look of one font atlas. Colours are 0xRRGGBB.
struct FontStyle {
    std::string_view atlas;
    uint32_t fill;
    uint32_t outline;
    double outlineWidth;  ///< how far it reaches beyond the letter, in pixels
};

std::span<const FontStyle> fontStyles();

/// A frame for each Latin and Cyrillic letter, digit and punctuation mark. Sizes and offsets are the same in
/// every style, because the game lays out all text by the measures of one.
std::vector<Frame> drawGlyphs(const Path& typeface, const FontStyle& style);
