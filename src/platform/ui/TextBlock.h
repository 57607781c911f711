#pragma once

#include <string>
#include <vector>

/// A text broken into lines. Lengths are shares of the font size.
struct TextBlock {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// Breaks at line feeds, and at blanks so that no line is wider than `room`. A word is never cut.
    static TextBlock wrap(std::u32string_view text, float room);

    std::vector<Line> lines;
    float width = 0;
};
