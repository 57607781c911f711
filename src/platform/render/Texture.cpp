/*
 * Keeps textures of two kinds, told apart by whether `contentName` is empty: those of the content
 * hold only a size and read their file anew on each `readRows`, those made by code hold their
 * bitmap. The first reading of a content texture also measures its coverage.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/content/Content.h"

namespace {

std::string fileOf(std::string_view name) {
    return fmt::format("textures/{}.png", name);
}

}  // namespace

Asset<Texture> Texture::load(std::string_view name) {
    const std::string path = content().locate(fileOf(name));
    if (path.empty()) return nullptr;

    // A PNG tells its size within its first 24 bytes, so the rest isn't read here. What a short or
    // unopened file doesn't fill stays zero, and no size is found.
    std::array<char, 32> start{};
    std::ifstream(path, std::ios::binary).read(start.data(), start.size());
    const std::optional<glm::ivec2> size = Bitmap::sizeOfPng({start.data(), start.size()});
    if (!size) {
        throw ContentError(fmt::format("{}: expected a PNG of at most {} pixels a side", fileOf(name),
                                       Bitmap::LONGEST_SIDE));
    }
    const auto texture = std::make_shared<Texture>();
    texture->contentName = name;
    texture->bitmap.width = size->x;
    texture->bitmap.height = size->y;
    return texture;
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap) {
    const auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(bitmap);
    return texture;
}

Bitmap& Texture::edit() {
    // Counted when the bitmap is handed out, so call this anew for each change.
    ++edits;
    return bitmap;
}

void Texture::readRows(const RowVisitor& visit) const {
    int next = 0;
    if (contentName.empty()) {
        for (; next < height(); ++next) visit(next, bitmap.row(next));
        return;
    }
    // Later readings leave the coverage as it is, or rows would be added twice.
    const bool measured = covered.has_value();
    if (!measured) covered.emplace(width(), height());
    const std::string file = fileOf(contentName);
    const bool whole = Bitmap::readPngRows(content().read(file).value_or(""), {width(), height()},
                                           [&](int y, std::span<const Pixel> row) {
                                               if (!measured) covered->addRow(y, row);
                                               // Counts the rows visited, so the clear ones below
                                               // go on where the damage began.
                                               visit(next++, row);
                                           });
    if (whole) return;
    Log::error("{}: the picture is damaged", file);
    for (const std::vector<Pixel> clear(width()); next < height(); ++next) visit(next, clear);
}

Bitmap Texture::readPixels() const {
    Bitmap copy(width(), height());
    readRows([&](int y, std::span<const Pixel> row) {
        std::ranges::copy(row, copy.pixels.begin() + y * width());
    });
    return copy;
}
