#include "services/IconCache.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/XMLStoreClass.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"

namespace {

constexpr std::string_view PNG = ".png";
/// Four bytes a pixel of an icon, and room for the rest of the file.
constexpr uintmax_t MOST_BYTES_READ_AT_ONCE = IconCache::SIDE * IconCache::SIDE * 4 + 4096;
/// Leaves room for suffixes within the 255 bytes that file systems allow.
constexpr size_t LONGEST_NAME = 200;

bool isPlainName(std::string_view name) {
    const auto isOdd = [](unsigned char each) {
        return each < ' ' || contains("/\\:", std::string(1, each));
    };
    return name.size() <= LONGEST_NAME && std::ranges::none_of(name, isOdd);
}

/// FNV-1a, which unlike `std::hash` stays the same from one build to the next.
uint64_t hashOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

/// The name comes from the server, so only a plain one may become part of a path.
std::string fileOf(std::string_view icon_url) {
    const std::string name =
        isPlainName(icon_url) ? std::string(icon_url) : fmt::format("icon-{:016x}", hashOf(icon_url));
    return XMLStoreClass::getPath().append(name).append(PNG);
}

/// The mean of the pixels from `from` up to `to`, and of one at least. Clear ones lend it no colour.
Pixel meanOf(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to) {
    to = max(to, from + 1);
    glm::vec4 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            sum += glm::vec4(pixel.r, pixel.g, pixel.b, 1) * static_cast<float>(pixel.a);
        }
    }
    const auto mean = [](float total, float weight) {
        return static_cast<uint8_t>(roundToInt(divideOr(total, weight)));
    };
    const float area = static_cast<float>((to.x - from.x) * (to.y - from.y));
    return {mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a), mean(sum.a, area)};
}

/// The texture stretched to an icon.
Bitmap iconOf(const Texture& texture) {
    const Bitmap source = texture.readPixels();
    const glm::ivec2 size = texture.size();
    const auto sourceOf = [&](int x, int y) { return glm::ivec2(x, y) * size / IconCache::SIDE; };

    Bitmap icon(IconCache::SIDE, IconCache::SIDE);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            icon.at(x, y) = meanOf(source, sourceOf(x, y), sourceOf(x + 1, y + 1));
    }
    return icon;
}

}  // namespace

Asset<Texture> IconCache::keep(std::string_view icon_url, const Texture& icon) {
    Bitmap square = iconOf(icon);
    try {
        replaceFile(fileOf(icon_url), square.toPng());
    } catch (const std::system_error& failure) {
        Log::warning("an icon can't be kept: {}", failure.what());
    }
    return Texture::fromBitmap(std::move(square));
}

void IconCache::read(const Tracked& owner, std::string_view icon_url,
                     const std::function<void(Asset<Texture>)>& callback) {
    const std::string file = fileOf(icon_url);
    Log::debug("LoadTextureFromLocal: {}", file);
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing) return callback(nullptr);
    const auto square = [callback](const Asset<Texture>& icon) {
        callback(icon ? Texture::fromBitmap(iconOf(*icon)) : nullptr);
    };

    // One that this cache wrote is small, and quicker to decode than to hand on.
    if (size <= MOST_BYTES_READ_AT_ONCE) {
        const std::string bytes = readFile(file).value_or("");
        const std::optional<PngHeader> header = Bitmap::headerOfPng(bytes);
        if (header && header->width <= SIDE && header->height <= SIDE) {
            std::optional<Bitmap> small = decodePicture(bytes, FIT, std::atomic<bool>(false)).bitmap;
            return square(small ? Texture::fromBitmap(std::move(*small)) : nullptr);
        }
    }
    pictures().decodeFile(owner, file, FIT, square);
}
