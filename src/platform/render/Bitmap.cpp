#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// A surface on the bitmap's own memory.
SurfacePointer viewOf(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<glm::ivec2> Bitmap::sizeOfPng(std::string_view bytes) {
    if (!bytes.starts_with(PNG_START) || bytes.size() < PNG_START.size() + 8) return std::nullopt;
    const uint32_t width = readBigEndian(bytes.substr(PNG_START.size(), 4));
    const uint32_t height = readBigEndian(bytes.substr(PNG_START.size() + 4, 4));
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE) return std::nullopt;
    return glm::ivec2(width, height);
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes) {
    if (!sizeOfPng(bytes)) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer decoded(IMG_LoadTyped_RW(source, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

std::string Bitmap::toPng() const {
    if (pixels.empty()) return {};
    // Room for pixels that don't compress at all, a filter byte for each row, and the chunks around them.
    std::string bytes(pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    SDL_RWops* target = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = IMG_SavePNG_RW(viewOf(*this).get(), target, SDL_FALSE) == 0;
    bytes.resize(written ? SDL_RWtell(target) : 0);
    SDL_RWclose(target);
    return bytes;
}
