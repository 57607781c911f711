#include "platform/render/Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view FILE_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// The library leaves by `longjmp` when it meets damage, so all that must be freed lives here.
///
/// What the bytes declare is never taken on trust. Only the chunks that make the pixels are read (the header,
/// the palette, its transparency and the pixel stream); the rest are skipped a little at a time, never
/// gathered, so a text, profile or chunk of a kind unknown costs only its bytes, whatever its length says or
/// its contents would inflate to. The pixel stream is inflated row by row, and reading stops once the last
/// row is in: what follows it is inflated only as far as the piece of it in hand. Each chunk that is read is
/// checked against its checksum here, and so is every chunk of the pixel stream, those in which the rows end
/// and that follow them included, which the library never finishes. `stop` is looked at before each piece of
/// input and each row.
struct PngReader {
    PngReader(std::string_view bytes, int width, int height, const std::atomic<bool>* stop)
        : bytes(bytes), row(width), height(height), stop(stop) {
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // The checksums are checked in `take` instead, and those of the chunks skipped not at all.
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        // What the library holds of the stream when the last row is in may still be inflated, up to a
        // thousand times its size.
        png_set_compression_buffer_size(png, STREAM_PIECE);
        png_set_read_fn(png, this, [](png_structp png, png_bytep into, size_t count) {
            static_cast<PngReader*>(png_get_io_ptr(png))->take(into, count);
        });
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// An interlaced picture is read whole when `whole` is given, and refused otherwise. Gives back why it
    /// could not be read; empty once every row was visited.
    std::string read(const RowVisitor& visit, Bitmap* whole = nullptr) {
        if (setjmp(png_jmpbuf(png))) {
            if (!rowsAreIn) return problem;
        } else {
            png_read_info(png, info);
            interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
            if (interlaced && !whole) return "an interlaced picture";
            // The checksums of the chunks cover the same bytes, and the stream's own comes after the rows.
            png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
            if (interlaced) {
                // Each pass adds to rows that the ones before began.
                *whole = Bitmap(static_cast<int>(row.size()), height);
                for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
                    for (int y = 0; y < height; ++y) readRow(&whole->at(0, y));
                }
            } else {
                // The last row is visited below, since the library may leave while it reads it.
                for (int y = 0; y < height; ++y) {
                    readRow(row.data());
                    if (y + 1 < height) visit(y, row);
                }
            }
        }
        if (!interlaced) {
            visit(height - 1, row);
        } else {
            for (int y = 0; y < height; ++y) visit(y, whole->row(y));
        }
        return {};
    }

private:
    static constexpr png_byte PASSES = 7;
    static constexpr size_t STREAM_PIECE = 256;
    /// Its length and its kind come before a chunk's data, and its checksum of the kind and data after them.
    static constexpr size_t CHUNK_FRAME = 12;
    /// A checksum is summed up a kilobyte at a time, since a chunk may be as long as the file.
    static constexpr size_t SUM_PIECE = 1024;

    /// Where a chunk of the file begins, and where the next one does.
    struct Chunk {
        size_t begin = 0;
        size_t end = 0;
    };

    bool stopped() const { return stop && stop->load(std::memory_order_relaxed); }
    void readRow(Pixel* into) {
        if (stopped()) png_error(png, "stopped");
        png_read_row(png, reinterpret_cast<png_bytep>(into), nullptr);
    }

    /// The library's only way to the bytes. It asks for them in order, each chunk in a few pieces.
    void take(png_bytep into, size_t count) {
        if (stopped()) png_error(png, "stopped");
        // The library asks for more only to check the end of the stream, which the rows don't need.
        if (png_get_current_pass_number(png) >= PASSES ||
            png_get_current_row_number(png) >= static_cast<png_uint_32>(height)) {
            // What follows the rows is not inflated, but each chunk of the stream that holds it is checked.
            for (Chunk rest = chunk; kindOf(rest) == "IDAT"; rest = chunkAt(rest.end)) {
                if (const char* damage = check(rest)) png_error(png, damage);
            }
            rowsAreIn = true;
            png_longjmp(png, 1);
        }
        if (count > bytes.size() - given) png_error(png, "cut short");
        std::copy_n(bytes.data() + given, count, into);
        given += count;
        // Each chunk is checked once the library has all of it.
        while (chunk.end <= given) {
            if (const char* damage = check(chunk)) png_error(png, damage);
            chunk = chunkAt(chunk.end);
        }
    }
    /// The chunk that begins there, which may go on past the end of the file.
    Chunk chunkAt(size_t begin) const {
        if (begin + 8 > bytes.size()) return {.begin = begin, .end = SIZE_MAX};
        return {.begin = begin, .end = begin + CHUNK_FRAME + readBigEndian(bytes.substr(begin, 4))};
    }
    /// The chunk's kind, or nothing when the file ends before it.
    std::string_view kindOf(Chunk chunk) const {
        return chunk.begin + 8 <= bytes.size() ? bytes.substr(chunk.begin + 4, 4) : std::string_view();
    }
    /// Null when the chunk is whole and its checksum is right, or it is one that the library skips; else
    /// what is wrong with it.
    const char* check(Chunk checked) {
        if (checked.end > bytes.size()) return "cut short";
        const std::string_view kind = kindOf(checked);
        if (std::ranges::find(READ_KINDS, kind) == std::end(READ_KINDS)) return nullptr;
        const std::string_view covered = bytes.substr(checked.begin + 4, checked.end - checked.begin - 8);
        uLong sum = crc32(0, nullptr, 0);
        for (size_t at = 0; at < covered.size(); at += SUM_PIECE) {
            if (stopped()) return "stopped";
            const std::string_view piece = covered.substr(at, SUM_PIECE);
            sum = crc32(sum, reinterpret_cast<const Bytef*>(piece.data()), static_cast<uInt>(piece.size()));
        }
        if (sum == readBigEndian(bytes.substr(checked.end - 4, 4))) return nullptr;
        std::snprintf(damage, sizeof damage, "%.4s: a wrong checksum", kind.data());
        return damage;
    }

    /// The kinds of chunk that the library reads; it skips the rest.
    static constexpr std::string_view READ_KINDS[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};

    const std::string_view bytes;
    /// How many of the bytes the library has had, and the chunk that it is reading.
    size_t given = 0;
    Chunk chunk = chunkAt(SIGNATURE.size());
    std::vector<Pixel> row;
    const int height;
    const std::atomic<bool>* stop;
    bool interlaced = false;
    /// Set when the library has every row and begins to read what follows them.
    bool rowsAreIn = false;
    std::string problem;
    char damage[32] = {};
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, this,
        [](png_structp png, png_const_charp message) {
            static_cast<PngReader*>(png_get_error_ptr(png))->problem = message;
            png_longjmp(png, 1);
        },
        [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<PngHeader> Bitmap::headerOfPng(std::string_view bytes) {
    // The header's fields: width, height, depth, colour type, compression, filter, interlacing.
    if (!bytes.starts_with(FILE_START) || bytes.size() < FILE_START.size() + 13) return std::nullopt;
    const uint32_t width = readBigEndian(bytes.substr(FILE_START.size(), 4));
    const uint32_t height = readBigEndian(bytes.substr(FILE_START.size() + 4, 4));
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PngHeader{.width = width, .height = height, .interlaced = bytes[FILE_START.size() + 12] != 0};
}

std::optional<glm::ivec2> Bitmap::sizeOfPng(std::string_view bytes) {
    const std::optional<PngHeader> header = headerOfPng(bytes);
    if (!header || header->width > LONGEST_SIDE || header->height > LONGEST_SIDE) return std::nullopt;
    return glm::ivec2(header->width, header->height);
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes) {
    if (!sizeOfPng(bytes)) return std::nullopt;
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

bool Bitmap::readPngRows(std::string_view bytes, glm::ivec2 size, const RowVisitor& visit) {
    return sizeOfPng(bytes) == size && PngReader(bytes, size.x, size.y, nullptr).read(visit).empty();
}

std::string Bitmap::streamPng(std::string_view bytes, const RowVisitor& visit,
                              const std::atomic<bool>& stop) {
    const std::optional<PngHeader> header = headerOfPng(bytes);
    if (!header) return "not a PNG";
    Bitmap whole;
    return PngReader(bytes, static_cast<int>(header->width), static_cast<int>(header->height), &stop)
        .read(visit, &whole);
}

std::string Bitmap::toPng() const {
    if (pixels.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}
