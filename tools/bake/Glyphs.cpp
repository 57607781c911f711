/*
 * Draws a fixed alphabet from one typeface, as frames for a font atlas. drawGlyphs opens the face
 * once and hands it to drawGlyph for each character, which measures the letter on a throwaway
 * canvas and then paints outline and fill into a cell. The frame's box follows from those measures
 * and the widest outline, not from the painted pixels, so it comes out equal in every style.
 */
#include "bake/Glyphs.h"

#include <cairo-ft.h>
#include <fmt/format.h>
#include <glib.h>
#include <cmath>
#include <memory>

namespace {

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t ink = 0x3D2F4A;
constexpr uint32_t brown = 0x6E4630;
constexpr uint32_t orange = 0xE86F28;

constexpr double fontSize = 90;
constexpr double boldWidth = 1.25;
// Has to stay the largest outlineWidth in the table below, since drawGlyph pads each letter by it.
constexpr int glowWidth = 3;

constexpr FontStyle styles[] = {
    {"font-base", white, white, 0},
    {"font-base-black", ink, ink, 0},
    {"font-base-brown", brown, brown, 0},
    {"font-base-orange", orange, orange, 0},
    {"font-bold", white, white, boldWidth},
    {"font-bold-brown", brown, brown, boldWidth},
    {"font-glow-black", white, ink, glowWidth},
    {"font-glow-white", ink, white, glowWidth},
};

/// Every glyph is drawn in a cell of this height, whose centre, the pivot, is half way up a capital.
constexpr int cellHeight = 160;
// At 112 from the top: a capital 64 pixels tall spans 48 to 112, with its middle at 80.
constexpr int baseline = cellHeight / 2 + 32;

using Face = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

std::u32string alphabet() {
    // Ё and ё lie outside the run from А to я, so they are listed by hand.
    std::u32string characters = U"Ёё«»„“”‘’–—…№©°×€";
    for (char32_t code = U'!'; code <= U'~'; ++code) characters += code;
    for (char32_t code = U'А'; code <= U'я'; ++code) characters += code;
    return characters;
}

Face openFace(const Path& typeface) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(typeface.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    FcPatternAddBool(pattern, FC_HINTING, FcFalse);
    Face face(cairo_ft_font_face_create_for_pattern(pattern), cairo_font_face_destroy);
    FcPatternDestroy(pattern);
    return face;
}

void setColour(cairo_t* canvas, uint32_t rgb) {
    cairo_set_source_rgb(canvas, (rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
}

Frame drawGlyph(const Face& face, char32_t code, const FontStyle& style) {
    char utf8[8] = {};
    g_unichar_to_utf8(code, utf8);
    const auto chooseFont = [&](cairo_t* canvas) {
        cairo_set_font_face(canvas, face.get());
        cairo_set_font_size(canvas, fontSize);
    };
    cairo_text_extents_t extents{};
    Image::painted(1, 1, [&](cairo_t* canvas) {
        chooseFont(canvas);
        cairo_text_extents(canvas, utf8, &extents);
    });

    // All styles leave room for the widest outline.
    const int width = static_cast<int>(std::ceil(extents.width)) + 2 * glowWidth;
    // y_bearing is negative above the baseline: a letter with bearing -64 and height 64 gets top
    // 112 - 64 - 3 = 45 and bottom 112 + 3 = 115.
    const int top = baseline + static_cast<int>(std::floor(extents.y_bearing)) - glowWidth;
    const int bottom = baseline + static_cast<int>(std::ceil(extents.y_bearing + extents.height)) + glowWidth;
    if (top < 0 || bottom > cellHeight) throw BakeError(fmt::format("the letter {} is too tall", utf8));

    const Image cell = Image::painted(width, cellHeight, [&](cairo_t* canvas) {
        chooseFont(canvas);
        // Taking off x_bearing centres the ink itself, not the letter's origin.
        cairo_move_to(canvas, (width - extents.width) / 2 - extents.x_bearing, baseline);
        cairo_text_path(canvas, utf8);
        setColour(canvas, style.outline);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on its path, so half of it falls inside the letter. Doubling the
        // width leaves the full outlineWidth outside, and the fill painted afterwards covers the
        // inner half.
        cairo_set_line_width(canvas, 2 * style.outlineWidth);
        cairo_stroke_preserve(canvas);
        setColour(canvas, style.fill);
        cairo_fill(canvas);
    });
    return {fmt::format("font-{:04}", static_cast<uint32_t>(code)), cell, {0, top, width, bottom - top}};
}

}  // namespace

std::span<const FontStyle> fontStyles() {
    return styles;
}

std::vector<Frame> drawGlyphs(const Path& typeface, const FontStyle& style) {
    const Face face = openFace(typeface);
    std::vector<Frame> frames;
    for (const char32_t code : alphabet()) frames.push_back(drawGlyph(face, code, style));
    return frames;
}
