/*
 * Draws letters into shared textures and hands out pictures that point at their place there. `get`
 * finds or adds a letter and marks its page with the current drawing's number. `trim` has to run
 * before each drawing, since raising that number is what lets pages of earlier drawings be reused.
 * Entries name their page by index, so whatever moves or replaces a page must update them too.
 */
#include "platform/ui/GlyphCache.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/ui/Typeface.h"

namespace {

/// Clear pixels around each letter, so that its edges stay smooth when it is turned or scaled.
constexpr int MARGIN = 1;
/// Letters without ink cost no room, but are kept only up to this many.
constexpr size_t MOST_BLANKS = 1024;

}  // namespace

const Picture& GlyphCache::get(Key key) {
    static const Picture nothing;
    // A letter drawn before is found without asking the typeface, which costs a look-up in the font.
    auto known = glyphs.find(key);
    if (known == glyphs.end()) {
        // The entry is kept under the character really shown, so characters that are shown alike
        // share it.
        key.character = typeface().shown(key.character);
        known = glyphs.find(key);
    }
    if (known == glyphs.end()) {
        std::optional<Entry> made = add(key);
        // This isn't remembered, so the letter is tried again when it is next asked for.
        if (!made) return nothing;
        known = glyphs.emplace(key, std::move(*made)).first;
        if (!known->second.page) ++blanks;
    }
    if (known->second.page) pages[*known->second.page].lastDrawing = drawing;
    return known->second.picture;
}

void GlyphCache::trim() {
    while (pages.size() > KEPT_PAGES) {
        const std::optional<size_t> unused = leastUsed();
        // The last drawing used all the pages, so the surplus stays for now.
        if (!unused) break;
        forget(*unused);
        // The last page takes the place of the one let go.
        const size_t last = pages.size() - 1;
        if (*unused != last) {
            // Entries of the moved page must follow it, or their index would point past the end.
            for (auto& [key, entry] : glyphs) {
                if (entry.page == last) entry.page = *unused;
            }
            pages[*unused] = std::move(pages[last]);
        }
        pages.pop_back();
        if (filling == *unused) {
            // An index past the end makes the next `reserve` look for another page.
            filling = pages.size();
        } else if (filling == last) {
            filling = *unused;
        }
    }
    if (blanks > MOST_BLANKS) {
        std::erase_if(glyphs, [](const auto& entry) { return !entry.second.page; });
        blanks = 0;
    }
    // Raised last, so that the pages of the drawing just finished still count as in use above.
    ++drawing;
}

std::optional<GlyphCache::Entry> GlyphCache::add(Key key) {
    const Typeface::Glyph glyph = typeface().render(key.character, key.pixelSize, key.outline);
    const glm::ivec2 size = glm::ivec2(glyph.width, glyph.height) + 2 * MARGIN;
    // A letter without ink, or too large for even an empty page, gets an entry without a page.
    if (glyph.coverage.empty() || std::max(size.x, size.y) > PAGE_SIDE) return Entry{};
    const auto place = reserve(size);
    if (!place) {
        if (!std::exchange(warned, true)) {
            Log::warning("one drawing needs more than {} pages of letters; some are left out", MOST_PAGES);
        }
        return std::nullopt;
    }

    const auto [page, corner] = *place;
    Bitmap& bitmap = pages[page].texture->edit();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            bitmap.at(corner.x + MARGIN + x, corner.y + MARGIN + y).a = glyph.coverage[y * glyph.width + x];
        }
    }
    ++rendered;

    const auto rectOf = [](Vec2 origin, Vec2 span) { return Rect{origin.x, origin.y, span.x, span.y}; };
    // With a top of 25 and a height of 30, `size.y` is 32 and the area starts at 25 + 1 - 32 = -6,
    // one margin below the letter's lower edge at -5.
    return Entry{.picture = {.texture = pages[page].texture,
                             .size = size,
                             .area = rectOf({glyph.left - MARGIN, glyph.top + MARGIN - size.y}, size),
                             .region = rectOf(Vec2(corner) / Vec2(PAGE_SIDE), Vec2(size) / Vec2(PAGE_SIDE))},
                 .page = page};
}

std::optional<std::pair<size_t, glm::ivec2>> GlyphCache::reserve(glm::ivec2 size) {
    if (filling < pages.size()) {
        if (const auto corner = placeIn(pages[filling], size)) return std::pair(filling, *corner);
    }
    // Below `KEPT_PAGES` a page is added. From there on an unused one is taken over first, and
    // another is added only if this drawing uses them all.
    std::optional<size_t> fresh = pages.size() < KEPT_PAGES ? std::nullopt : leastUsed();
    if (fresh) forget(*fresh);
    if (!fresh && pages.size() < MOST_PAGES) {
        pages.push_back({});
        fresh = pages.size() - 1;
    }
    if (!fresh) return std::nullopt;
    filling = *fresh;
    Page& page = pages[filling];
    page = {.texture = Texture::fromBitmap({PAGE_SIDE, PAGE_SIDE, {255, 255, 255, 0}}),
            .lastDrawing = drawing};
    // This finds a place, since `add` turns away what is larger than an empty page.
    return std::pair(filling, *placeIn(page, size));
}

std::optional<glm::ivec2> GlyphCache::placeIn(Page& page, glm::ivec2 size) {
    // At x 1000, a letter 30 wide would reach 1030, past 1024, so a new row starts below the
    // tallest letter of this one.
    if (page.cursor.x + size.x > PAGE_SIDE) {
        page.cursor = {0, page.cursor.y + page.rowHeight};
        page.rowHeight = 0;
    }
    if (page.cursor.y + size.y > PAGE_SIDE) return std::nullopt;
    const glm::ivec2 corner = page.cursor;
    page.cursor.x += size.x;
    page.rowHeight = std::max(page.rowHeight, size.y);
    return corner;
}

std::optional<size_t> GlyphCache::leastUsed() const {
    std::optional<size_t> oldest;
    for (size_t page = 0; page < pages.size(); ++page) {
        // Pictures from this page may already be part of the current drawing, so it mustn't be
        // reused yet.
        if (pages[page].lastDrawing == drawing) continue;
        if (!oldest || pages[page].lastDrawing < pages[*oldest].lastDrawing) oldest = page;
    }
    return oldest;
}

void GlyphCache::forget(size_t page) {
    std::erase_if(glyphs, [&](const auto& entry) { return entry.second.page == page; });
}
