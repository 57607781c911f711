#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

/// The typeface's letters at the pixel sizes at which they are shown, gathered in a few textures. What a
/// drawing needs stays from one drawing to the next; when room runs out, the pages that the current drawing
/// hasn't touched make room, the longest unused first.
class GlyphCache {
public:
    struct Key {
        char32_t character;
        int pixelSize;
        int outline;  ///< see `Typeface::render`

        auto operator<=>(const Key&) const = default;
    };

    /// Any letter up to this size fits a texture, with an outline of up to a quarter of it.
    static constexpr int LARGEST_SIZE = 512;
    static constexpr int PAGE_SIDE = 1024;
    /// The pages that are kept. A drawing that needs more gets them for as long as drawings go on needing
    /// them, up to `MOST_PAGES`.
    static constexpr size_t KEPT_PAGES = 4;
    /// Beyond that a drawing leaves out the letters that find no room. Letters are only asked for where they
    /// can be seen, and this holds several screenfuls.
    static constexpr size_t MOST_PAGES = 16;

    /// In white, with its pivot at the pen. It has no texture when there is nothing to see. Valid until the
    /// next call.
    const Picture& get(Key key);
    /// Begins a drawing, and lets go of the pages beyond `KEPT_PAGES` that the last one didn't use.
    void trim();

    size_t pageCount() const { return pages.size(); }
    /// How many letters have been drawn into the pages so far.
    size_t renderedCount() const { return rendered; }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        glm::ivec2 cursor{0};
        int rowHeight = 0;
        uint64_t lastDrawing = 0;
    };
    struct Entry {
        Picture picture;
        /// None for a letter without ink.
        std::optional<size_t> page;
    };

    /// None when there is no room left.
    std::optional<Entry> add(Key key);
    /// The page and the top left corner of a free place of that size; none when there is no room.
    std::optional<std::pair<size_t, glm::ivec2>> reserve(glm::ivec2 size);
    static std::optional<glm::ivec2> placeIn(Page& page, glm::ivec2 size);
    /// The page that has gone unused the longest, of those that this drawing doesn't use.
    std::optional<size_t> leastUsed() const;
    void forget(size_t page);

    std::map<Key, Entry> glyphs;
    std::vector<Page> pages;
    size_t filling = 0;
    size_t blanks = 0;
    uint64_t drawing = 1;
    size_t rendered = 0;
    bool warned = false;
};
