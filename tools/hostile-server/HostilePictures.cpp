#include "hostile-server/HostilePictures.h"

#include <zlib.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace hostile {
namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr uint32_t LONGEST_CHUNK = 0x7fffffff;
/// Zeros that a full flush packs into a piece of deflate stream which stands alone and can be repeated.
constexpr size_t ZEROS_A_PIECE = 1 << 20;

void appendWord(std::string& bytes, uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((word >> shift) & 0xFF);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendWord(png, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type).append(data);
    png += typed;
    appendWord(png,
               static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

/// The signature and header of a file of one bit a pixel, with a palette, unless other bits are given.
std::string headed(int width, int height, bool interlaced = false, char depth = 1, char colourType = 3) {
    std::string header;
    appendWord(header, static_cast<uint32_t>(width));
    appendWord(header, static_cast<uint32_t>(height));
    header += std::string{depth, colourType, 0, 0, static_cast<char>(interlaced)};  // deflate, no filter
    std::string png(SIGNATURE);
    appendChunk(png, "IHDR", header);
    return png;
}

/// The start of a file of one bit a pixel and a palette of one colour.
std::string flatStart(int width, int height, uint32_t rgb, bool interlaced = false) {
    std::string png = headed(width, height, interlaced);
    appendChunk(
        png, "PLTE",
        std::string{static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)});
    return png;
}

std::string packed(std::string_view bytes, int level = Z_BEST_COMPRESSION) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), level) != Z_OK)
        throw std::runtime_error("zlib could not pack");
    out.resize(size);
    return out;
}

/// What deflate gives for one more megabyte of zeros, flushed in full.
std::string deflated(z_stream& stream, const std::string& zeros, int flush) {
    std::string out(compressBound(zeros.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, flush) == Z_STREAM_ERROR) throw std::runtime_error("zlib could not deflate");
    out.resize(out.size() - stream.avail_out);
    return out;
}

/// A zlib stream of `pieces` megabytes of zeros, made without deflating more than two of them.
std::string manyZeros(size_t pieces) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("zlib would not start");
    const std::string zeros(ZEROS_A_PIECE, '\0');
    std::string out = deflated(stream, zeros, Z_FULL_FLUSH);
    // A full flush forgets what came before, so the next piece is the same each time.
    const std::string piece = deflated(stream, zeros, Z_FULL_FLUSH);
    const std::string end = deflated(stream, {}, Z_FINISH);
    deflateEnd(&stream);
    for (size_t count = 1; count < pieces; ++count) out += piece;
    out += end.substr(0, end.size() - 4);
    // The checksum of n zeros: its low half stays 1, and its high half is n.
    appendWord(out, static_cast<uint32_t>((pieces * ZEROS_A_PIECE) % 65521) << 16 | 1);
    return out;
}

/// Where the data of each chunk of that kind begins, and its length.
std::vector<std::pair<size_t, size_t>> dataOf(std::string_view png, std::string_view type) {
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t at = SIGNATURE.size(); at + 12 <= png.size();) {
        size_t length = 0;
        for (int byte = 0; byte < 4; ++byte) length = length << 8 | static_cast<uint8_t>(png[at + byte]);
        if (png.substr(at + 4, 4) == type) found.emplace_back(at + 8, length);
        at += 12 + length;
    }
    return found;
}

}  // namespace

std::string flatPng(int width, int height, uint32_t rgb) {
    std::string png = flatStart(width, height, rgb);
    // Every row unfiltered and of colour 0: nothing but zeros, which deflate packs best.
    appendChunk(png, "IDAT", packed(std::string((1 + (static_cast<size_t>(width) + 7) / 8) * height, '\0')));
    appendChunk(png, "IEND", "");
    return png;
}

std::string declaringChunk(std::string_view type, int width, size_t held) {
    // The pixels may only follow a palette.
    std::string png = type == "IDAT" ? flatStart(width, width, 0) : headed(width, width);
    appendWord(png, LONGEST_CHUNK);
    png += type;
    png += std::string(held, 'x');
    return png;
}

std::string packedTexts(int width, uint32_t rgb, int count, size_t inflated) {
    const std::string text = packed(std::string(inflated, 'a'));
    std::string png = flatStart(width, width, rgb);
    for (int number = 0; number < count; ++number) {
        switch (number % 3) {
            case 0: appendChunk(png, "zTXt", std::string("Comment\0\0", 9) + text); break;
            case 1: appendChunk(png, "iTXt", std::string("Comment\0\1\0\0\0", 12) + text); break;
            default: appendChunk(png, "iCCP", std::string("profile\0\0", 9) + text); break;
        }
    }
    // The pixels of a flat picture follow, as they would after its palette.
    return png + flatPng(width, width, rgb).substr(flatStart(width, width, rgb).size());
}

std::string longStream(int width, uint32_t rgb, size_t inflated, bool interlaced) {
    std::string png = flatStart(width, width, rgb, interlaced);
    appendChunk(png, "IDAT", manyZeros(std::max<size_t>(1, inflated / ZEROS_A_PIECE)));
    appendChunk(png, "IEND", "");
    return png;
}

std::string storedPng(int width, int height, bool palette, bool interlaced, int chunks) {
    std::string png = headed(width, height, interlaced, 8, palette ? 3 : 2);
    if (palette) {
        std::string colours;
        for (int index = 0; index < 256; ++index)
            colours +=
                {static_cast<char>(index), static_cast<char>(255 - index), static_cast<char>(index * 7)};
        appendChunk(png, "PLTE", colours);
    }
    // Each pass of the interlacing takes every step-th pixel of every step-th row, from its start.
    struct Pass {
        int x, y, stepX, stepY;
    };
    constexpr Pass WHOLE[] = {{0, 0, 1, 1}};
    constexpr Pass INTERLACED[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string rows;
    for (const Pass& pass : interlaced ? std::span<const Pass>(INTERLACED) : std::span<const Pass>(WHOLE)) {
        if (pass.x >= width) continue;  // a pass without pixels has no rows either
        for (int y = pass.y; y < height; y += pass.stepY) {
            rows += '\0';  // unfiltered
            for (int x = pass.x; x < width; x += pass.stepX) {
                const int value = x * 37 + y * 71;
                if (palette) {
                    rows += static_cast<char>(value);
                } else {
                    rows +=
                        {static_cast<char>(value), static_cast<char>(value * 3), static_cast<char>(x ^ y)};
                }
            }
        }
    }
    const std::string stream = packed(rows, Z_NO_COMPRESSION);
    const size_t piece = (stream.size() + chunks - 1) / chunks;
    for (size_t at = 0; at < stream.size(); at += piece) appendChunk(png, "IDAT", stream.substr(at, piece));
    appendChunk(png, "IEND", "");
    return png;
}

std::string withChangedByte(std::string png, int index) {
    const std::vector<std::pair<size_t, size_t>> chunks = dataOf(png, "IDAT");
    const auto& [begin, length] =
        chunks.at(static_cast<size_t>(index < 0 ? std::ssize(chunks) + index : index));
    png[begin + length / 2] ^= 1;
    return png;
}

}  // namespace hostile
