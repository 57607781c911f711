#include "platform/render/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <span>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace {

/// A progressive file has about ten. Each takes a pass over the whole picture, however few bytes it has.
constexpr int MOST_SCANS = 64;
/// A progressive file keeps all of its coefficients while it is read: 3 to 6 bytes a pixel.
constexpr long MOST_MEMORY = 64L << 20;
/// The scales are eighths.
constexpr unsigned SCALE_STEPS = 8;

/// Turns a row of inks into RGBA where it lies: the library gives cyan, magenta, yellow and black in the
/// four bytes of each pixel. Each colour is what its ink leaves of the paper, times what the black leaves.
/// A stored value XOR `toPaper` is what is left of the paper: it is 0xff for a file that stores the ink
/// itself, and 0 for one that stores what is left instead, as photo tools do.
void inksToRgba(std::span<Pixel> row, uint8_t toPaper) {
    for (Pixel& pixel : row) {
        const unsigned unblackened = pixel.a ^ toPaper;
        const auto light = [&](uint8_t ink) {
            return static_cast<uint8_t>(((ink ^ toPaper) * unblackened + 127) / 255);
        };
        pixel = {light(pixel.r), light(pixel.g), light(pixel.b), 255};
    }
}

/// The library gives up by a long jump, which runs no destructors. So all that needs one lives here, outside
/// the function that is jumped to.
class Decoder {
public:
    explicit Decoder(const std::atomic<bool>* stop = nullptr) : stop(stop) {
        file.err = jpeg_std_error(&errors);
        file.client_data = this;
        errors.error_exit = giveUp;
        // A file that is cut off only earns a warning, and would be filled up with grey.
        errors.emit_message = [](j_common_ptr file, int level) {
            if (level < 0) giveUp(file);
        };
        progress.progress_monitor = [](j_common_ptr file) {
            const Decoder& decoder = of(file);
            if (decoder.file.input_scan_number > MOST_SCANS) giveUp(file);
            if (decoder.stop && decoder.stop->load(std::memory_order_relaxed)) giveUp(file);
        };
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&file); }

    std::optional<glm::ivec2> size(std::string_view bytes) {
        if (setjmp(wayOut)) return std::nullopt;
        begin(bytes);
        return glm::ivec2(file.image_width, file.image_height);
    }

    bool read(std::string_view bytes, glm::ivec2 least, const std::function<void(glm::ivec2)>& start,
              const RowVisitor& visit) {
        if (setjmp(wayOut)) return false;
        begin(bytes);
        file.mem->max_memory_to_use = MOST_MEMORY;
        // The library makes no RGBA of inks, though it turns YCCK into them itself.
        const bool inks = file.jpeg_color_space == JCS_CMYK || file.jpeg_color_space == JCS_YCCK;
        file.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        // The tools that write this marker store the paper that is left, not the ink.
        const uint8_t toPaper = file.saw_Adobe_marker ? 0 : 0xff;
        file.scale_denom = SCALE_STEPS;
        file.scale_num = std::max(scaleFor(least.x, file.image_width), scaleFor(least.y, file.image_height));
        jpeg_start_decompress(&file);
        const glm::ivec2 scaled(file.output_width, file.output_height);
        start(scaled);
        row.resize(scaled.x);
        for (int y = 0; y < scaled.y; ++y) {
            JSAMPROW into = &row.front().r;
            jpeg_read_scanlines(&file, &into, 1);
            if (inks) inksToRgba(row, toPaper);
            visit(y, row);
        }
        return true;
    }

private:
    static Decoder& of(j_common_ptr file) { return *static_cast<Decoder*>(file->client_data); }
    [[noreturn]] static void giveUp(j_common_ptr file) { std::longjmp(of(file).wayOut, 1); }

    /// The fewest eighths of `side` that are still `least`.
    static unsigned scaleFor(int least, unsigned side) {
        const uint64_t wanted = static_cast<uint64_t>(std::max(least, 1)) * SCALE_STEPS;
        return static_cast<unsigned>(std::min<uint64_t>((wanted + side - 1) / side, SCALE_STEPS));
    }

    void begin(std::string_view bytes) {
        jpeg_create_decompress(&file);
        file.progress = &progress;
        jpeg_mem_src(&file, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&file, TRUE);
    }

    const std::atomic<bool>* stop;
    jpeg_decompress_struct file{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf wayOut;
    std::vector<Pixel> row;
};

}  // namespace

std::optional<glm::ivec2> sizeOfJpeg(std::string_view bytes) {
    return Decoder().size(bytes);
}

bool readJpegRows(std::string_view bytes, glm::ivec2 least, const std::function<void(glm::ivec2)>& begin,
                  const RowVisitor& visit, const std::atomic<bool>& stop) {
    return Decoder(&stop).read(bytes, least, begin, visit);
}
