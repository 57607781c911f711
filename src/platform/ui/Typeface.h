#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// The letters of canvas texts, from `fonts/interface.ttf`. Measures are shares of the font size, the same
/// on every screen, so a text breaks into the same lines everywhere.
class Typeface {
public:
    /// One letter in pixels.
    struct Glyph {
        int width = 0, height = 0;
        /// Its top left corner, right of and above the pen on the base line.
        int left = 0, top = 0;
        std::vector<uint8_t> coverage;  ///< row by row from the top
    };

    /// Throws `ContentError` when the file can't be read.
    Typeface();
    ~Typeface();

    bool has(char32_t character) const;
    /// The character itself, or for every one that the typeface lacks the same one, which shows the
    /// typeface's sign for a missing letter. A text of many foreign characters thus costs one letter.
    char32_t shown(char32_t character) const;
    float advance(char32_t character);
    float capitalHeight() const { return capitals; }
    /// With an `outline` above 0, the band of that many pixels to both sides of the letter's edge.
    Glyph render(char32_t character, int pixelSize, int outline);

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts;
    std::unordered_map<char32_t, float> advances;
    float capitals = 0;
};

Typeface& typeface();
