#include "platform/render/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace {

/// A progressive file has about ten. Each takes a pass over the whole picture, however few bytes it has.
constexpr int MOST_SCANS = 64;

/// The library gives up by a long jump, which runs no destructors. So all that needs one lives here, outside
/// the function that is jumped to.
class Decoder {
public:
    Decoder() {
        file.err = jpeg_std_error(&errors);
        file.client_data = this;
        errors.error_exit = giveUp;
        // A file that is cut off only earns a warning, and would be filled up with grey.
        errors.emit_message = [](j_common_ptr file, int level) {
            if (level < 0) giveUp(file);
        };
        progress.progress_monitor = [](j_common_ptr file) {
            if (of(file).file.input_scan_number > MOST_SCANS) giveUp(file);
        };
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&file); }

    std::optional<Bitmap> decode(std::string_view bytes) {
        if (setjmp(wayOut)) return std::nullopt;
        jpeg_create_decompress(&file);
        file.progress = &progress;
        jpeg_mem_src(&file, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&file, TRUE);
        if (std::max(file.image_width, file.image_height) > Bitmap::LONGEST_SIDE) return std::nullopt;

        file.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&file);
        bitmap = Bitmap(static_cast<int>(file.output_width), static_cast<int>(file.output_height));
        for (int y = 0; y < bitmap.height; ++y) {
            JSAMPROW row = &bitmap.at(0, y).r;
            jpeg_read_scanlines(&file, &row, 1);
        }
        return std::move(bitmap);
    }

private:
    static Decoder& of(j_common_ptr file) { return *static_cast<Decoder*>(file->client_data); }
    [[noreturn]] static void giveUp(j_common_ptr file) { std::longjmp(of(file).wayOut, 1); }

    jpeg_decompress_struct file{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf wayOut;
    Bitmap bitmap;
};

}  // namespace

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    return Decoder().decode(bytes);
}
