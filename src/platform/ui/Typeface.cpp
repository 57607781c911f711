/*
 * Measures and renders letters with SDL_ttf. The font is opened twice: one copy stays at a fixed
 * large size and answers questions about widths and heights, the other is set to a new size and
 * outline for each rendered letter, so rendering can't disturb the measures. Widths are kept once
 * measured.
 */
#include "platform/ui/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/content/Content.h"

namespace {

constexpr std::string_view FILE_NAME = "fonts/interface.ttf";
/// No typeface has this one, which is no character.
constexpr char32_t LACKING = 0x10FFFF;
/// Large enough for rounding to whole pixels not to matter.
constexpr int MEASURING_SIZE = 1000;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Metrics {
    int left = 0, top = 0, advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

Font openFont() {
    Font font(TTF_OpenFont(content().locate(FILE_NAME).c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!font) throw ContentError(std::string(FILE_NAME) + ": " + TTF_GetError());
    // Hinting would fit letters to the pixel grid of one size, and widths measured at 1000 would
    // no longer scale to the others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The part of the surface that isn't clear, placed from the surface's top left corner.
Typeface::Glyph trimmed(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch counts bytes, and a pixel of a blended surface has four.
        const auto* row = static_cast<const uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        return static_cast<uint8_t>(row[x] >> surface.format->Ashift);
    };
    // The union with an empty rectangle is the other one, so the first inked pixel sets the
    // bounds. A blank letter keeps a size of 0 and gets no coverage.
    SDL_Rect inked{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (alphaAt(x, y) > 0) SDL_UnionRect(&inked, &pixel, &inked);
        }
    }
    Typeface::Glyph glyph{inked.w, inked.h, inked.x, -inked.y};
    for (int y = 0; y < inked.h; ++y) {
        for (int x = 0; x < inked.w; ++x) glyph.coverage.push_back(alphaAt(inked.x + x, inked.y + y));
    }
    return glyph;
}

}  // namespace

// The order of the members matters: the library starts before the fonts are opened, and quits
// after they are closed.
struct Typeface::Fonts {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    Font measuring = openFont();
    Font drawing = openFont();
};

Typeface::Typeface() : fonts(std::make_unique<Fonts>()) {
    capitals = static_cast<float>(metricsOf(fonts->measuring.get(), U'H').top) / MEASURING_SIZE;
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    return TTF_GlyphIsProvided32(fonts->measuring.get(), character) != 0;
}

char32_t Typeface::shown(char32_t character) const {
    return has(character) ? character : LACKING;
}

float Typeface::advance(char32_t character) {
    // A letter measured before is found without asking the font.
    if (const auto measured = advances.find(character); measured != advances.end()) return measured->second;
    character = shown(character);
    const auto [known, isNew] = advances.try_emplace(character);
    if (isNew) {
        known->second =
            static_cast<float>(metricsOf(fonts->measuring.get(), character).advance) / MEASURING_SIZE;
    }
    return known->second;
}

Typeface::Glyph Typeface::render(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = fonts->drawing.get();
    // The font keeps the outline of the call before, and the metrics below are to be those of the
    // plain letter.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    const Metrics metrics = metricsOf(font, character);
    const int ascent = TTF_FontAscent(font);

    TTF_SetFontOutline(font, outline);
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    // The surface spans the line from the pen on, and grows for whatever reaches beyond that.
    Glyph glyph = trimmed(*surface);
    // With a `left` of -2 and an outline of 3 the surface begins 5 pixels left of the pen, so ink
    // in its column 1 starts at -4. Likewise, an ascent of 30 puts the surface's top 33 above the
    // base line, and ink in row 4 starts at 29.
    glyph.left += std::min(metrics.left, 0) - outline;
    glyph.top += std::max(metrics.top, ascent) + outline;
    return glyph;
}

Typeface& typeface() {
    return engine().state<Typeface>();
}
