#include "platform/ui/GlyphCache.h"

#include <algorithm>

#include "platform/ui/Typeface.h"

namespace {

constexpr int PAGE_SIDE = 1024;
constexpr size_t MOST_PAGES = 4;
/// Clear pixels around each letter, so that its edges stay smooth when it is turned or scaled.
constexpr int MARGIN = 1;

}  // namespace

const Picture& GlyphCache::get(Key key) {
    const auto known = glyphs.find(key);
    return known != glyphs.end() ? known->second : glyphs.emplace(key, add(key)).first->second;
}

void GlyphCache::trim() {
    if (pages.size() > MOST_PAGES) *this = {};
}

Picture GlyphCache::add(Key key) {
    const Typeface::Glyph glyph = typeface().render(key.character, key.pixelSize, key.outline);
    const glm::ivec2 size = glm::ivec2(glyph.width, glyph.height) + 2 * MARGIN;
    if (glyph.coverage.empty() || std::max(size.x, size.y) > PAGE_SIDE) return {};

    const glm::ivec2 corner = reserve(size);
    Bitmap& page = pages.back()->edit();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            page.at(corner.x + MARGIN + x, corner.y + MARGIN + y).a = glyph.coverage[y * glyph.width + x];
        }
    }

    const auto rectOf = [](Vec2 origin, Vec2 span) { return Rect{origin.x, origin.y, span.x, span.y}; };
    return {.texture = pages.back(),
            .size = size,
            .area = rectOf({glyph.left - MARGIN, glyph.top + MARGIN - size.y}, size),
            .region = rectOf(Vec2(corner) / Vec2(PAGE_SIDE), Vec2(size) / Vec2(PAGE_SIDE))};
}

glm::ivec2 GlyphCache::reserve(glm::ivec2 size) {
    if (cursor.x + size.x > PAGE_SIDE) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > PAGE_SIDE) {
        pages.push_back(Texture::fromBitmap({PAGE_SIDE, PAGE_SIDE, {255, 255, 255, 0}}));
        cursor = {0, 0};
        rowHeight = 0;
    }
    const glm::ivec2 corner = cursor;
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return corner;
}
