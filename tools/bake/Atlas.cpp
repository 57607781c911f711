/*
 * Packs frames into one texture and writes the property list that tells where each one lies. Many
 * widths are tried, and the layout with the smallest area wins. Cells and frames share their index
 * from the packing to the end, which is how a place finds its frame again. A cell includes the
 * border on all sides, while the list names only the area inside it.
 */
#include "bake/Atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>
#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "bake/Files.h"

namespace {

constexpr int border = 2;
constexpr int widthStep = 4;

struct Layout {
    std::vector<stbrp_rect> cells;  ///< one for each frame, border included
    // Without frames the size stays 1 by 1, so the texture is never empty.
    int width = 1;
    int height = 1;

    int area() const { return width * height; }
};

std::optional<Layout> layOut(const std::vector<Frame>& frames, int width) {
    Layout layout;
    for (const Frame& frame : frames) {
        stbrp_rect& cell = layout.cells.emplace_back();
        cell.w = frame.kept.width + 2 * border;
        cell.h = frame.kept.height + 2 * border;
    }
    stbrp_context packer;
    // With one node for each column the packer needn't round widths up to a coarser grid.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, maxAtlasSide, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, layout.cells.data(), static_cast<int>(frames.size()))) return std::nullopt;
    // The texture is cut to what the cells cover. A lone frame of 10 by 6 has a cell of 14 by 10;
    // it first fits at a try of 16, and the layout becomes 14 by 10.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    if (layout.height > maxAtlasSide) return std::nullopt;
    return layout;
}

Layout tightestLayout(const std::vector<Frame>& frames) {
    std::optional<Layout> best;
    for (int width = widthStep; width <= maxAtlasSide; width += widthStep) {
        std::optional<Layout> layout = layOut(frames, width);
        // Of equal areas the first stays, which is the one from the narrowest try.
        if (layout && (!best || layout->area() < best->area())) best = std::move(layout);
    }
    if (!best) throw BakeError(fmt::format("the pictures don't fit {0} x {0} pixels", maxAtlasSide));
    return *best;
}

void pasteWithBorder(const Image& image, const Box& place, Image& texture) {
    for (int y = -border; y < place.height + border; ++y) {
        for (int x = -border; x < place.width + border; ++x) {
            // Places outside the picture take the nearest edge pixel, so that smooth scaling
            // doesn't mix in a neighbour. In a width of 10, x = -2 and -1 read column 0, and 10
            // and 11 read column 9.
            texture.at(place.x + x, place.y + y) =
                image.at(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

// A property list's dictionary holds keys and values as alternating siblings. The value's element
// is returned for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string pairText(double first, double second) {
    return fmt::format("{{{},{}}}", first, second);
}

std::string boxText(const Box& box) {
    return "{" + pairText(box.x, box.y) + "," + pairText(box.width, box.height) + "}";
}

void describe(const Frame& frame, const Box& place, pugi::xml_node frames) {
    const pugi::xml_node entry = addEntry(frames, frame.name + ".png", "dict");
    const auto addText = [&](const char* key, const std::string& text) {
        addEntry(entry, key, "string").text() = text.c_str();
    };
    const Box& kept = frame.kept;
    // The offset leads from the source's centre to the centre of the kept box, with y upward. For
    // a source of 100 by 80 and a box of 40 by 30 at (10, 20) it is (-20, 5). Dividing by 2.0
    // keeps half pixels.
    const double rightward = kept.x + (kept.width - frame.sourceWidth) / 2.0;
    const double upward = (frame.sourceHeight - kept.height) / 2.0 - kept.y;
    const bool trimmed = kept.width < frame.sourceWidth || kept.height < frame.sourceHeight;
    addText("spriteColorRect", boxText(kept));
    addText("spriteOffset", pairText(rightward, upward));
    addText("spriteSize", pairText(kept.width, kept.height));
    addText("spriteSourceSize", pairText(frame.sourceWidth, frame.sourceHeight));
    // In this format a truth value is an empty element named `true` or `false`.
    addEntry(entry, "spriteTrimmed", trimmed ? "true" : "false");
    addText("textureRect", boxText(place));
    addEntry(entry, "textureRotated", "false");
}

}  // namespace

Frame::Frame(std::string pictureName, const Image& picture, const Box& part)
    : name(std::move(pictureName)),
      sourceWidth(picture.width()),
      sourceHeight(picture.height()),
      kept(part),
      image(picture.cropped(part)) {
    image.bleed();
}

Atlas packAtlas(const std::vector<Frame>& frames) {
    const Layout layout = tightestLayout(frames);
    Image texture(layout.width, layout.height);
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(root.append_child("dict"), "frames", "dict");

    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        // Steps inside the border: a cell at (0, 0) puts its picture at (2, 2).
        const Box place{layout.cells[i].x + border, layout.cells[i].y + border, frame.kept.width,
                        frame.kept.height};
        pasteWithBorder(frame.image, place, texture);
        describe(frame, place, entries);
    }
    std::ostringstream text;
    document.save(text);
    return {std::move(texture), text.str()};
}
