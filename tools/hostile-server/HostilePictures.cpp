#include "hostile-server/HostilePictures.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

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

/// The signature and header of a file of one bit a pixel, with a palette.
std::string headed(int width, int height, bool interlaced = false) {
    std::string header;
    appendWord(header, static_cast<uint32_t>(width));
    appendWord(header, static_cast<uint32_t>(height));
    header += std::string{1, 3, 0, 0, static_cast<char>(interlaced)};  // 1 bit, palette, deflate, no filter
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

std::string packed(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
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

}  // namespace hostile
