#pragma once

#include <map>
#include <vector>

#include "platform/render/Picture.h"

/// The typeface's letters at the pixel sizes at which they are shown, gathered in a few textures.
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

    /// In white, with its pivot at the pen. It has no texture when there is nothing to see.
    const Picture& get(Key key);
    /// Starts afresh when sizes have piled up, as while a window is resized. Call it between drawings.
    void trim();

private:
    Picture add(Key key);
    /// The top left corner of a free place in the last page.
    glm::ivec2 reserve(glm::ivec2 size);

    std::map<Key, Picture> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
};
