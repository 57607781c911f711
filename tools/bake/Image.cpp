/*
 * Holds pixels in row order with straight alpha, and takes them from a cairo drawing to PNG bytes.
 * painted lets cairo draw into a buffer of its own premultiplied format and converts the result;
 * visibleBox and cropped trim it, and bleed prepares the clear pixels for filtering. toPng hands
 * the rows to libpng straight from memory, so Pixel has to stay four bytes in the order red,
 * green, blue, alpha.
 */
#include "bake/Image.h"

#include <png.h>
#include <algorithm>
#include <memory>

#include "bake/Files.h"

namespace {

// Also marks a clear pixel that no colour has reached yet, in the step counts of bleed.
constexpr int bleedDistance = 4;

Pixel fromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the multiplication by alpha, rounded to nearest: a channel of 64 under alpha 128
        // gives (64 * 255 + 64) / 128 = 128. The cap holds a channel that exceeds its alpha within
        // a byte.
        return static_cast<uint8_t>(std::min(255U, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void appendToString(png_structp png, png_bytep bytes, size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

Image::Image(int width, int height)
    : columns(width), rows(height), pixels(static_cast<size_t>(width) * height) {}

Image Image::painted(int width, int height, const std::function<void(cairo_t*)>& draw) {
    // The surface draws into this buffer without owning it, so it is declared before the canvas
    // and outlives it.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);  // the canvas keeps it alive
    draw(canvas.get());
    // Cairo doesn't throw: the first error sticks to the canvas, so one check after all the
    // drawing is enough.
    if (const cairo_status_t status = cairo_status(canvas.get()))
        throw BakeError(cairo_status_to_string(status));
    cairo_surface_flush(cairo_get_target(canvas.get()));

    Image image(width, height);
    std::ranges::transform(argb, image.pixels.begin(), fromPremultiplied);
    return image;
}

Box Image::visibleBox(int margin) const {
    // Right and bottom are exclusive. Left and top start at the far edges so that the first
    // visible pixel replaces them, and a right of 0 means there was none.
    int left = columns, top = rows, right = 0, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {columns / 2, rows / 2, 1, 1};
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(columns, right + margin) - left, std::min(rows, bottom + margin) - top};
}

Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

void Image::bleed() {
    // How many steps each pixel's colour has travelled from a visible one.
    std::vector<uint8_t> steps(pixels.size());
    std::ranges::transform(pixels, steps.begin(),
                           [](Pixel pixel) { return pixel.alpha ? 0 : bleedDistance; });
    const auto borrow = [&](int to, int from) {
        // A visible pixel has 0 steps, so it is never overwritten. A source at bleedDistance is
        // either unreached or at the limit, and passes nothing on.
        if (steps[from] + 1 > steps[to] || steps[from] == bleedDistance) return;
        steps[to] = steps[from] + 1;
        pixels[to] = {pixels[from].red, pixels[from].green, pixels[from].blue, 0};
    };
    // One sweep from the top left and one back reach every pixel by its shortest way.
    const int last = columns * rows - 1;
    for (int i = 0; i <= last; ++i) {
        if (i % columns > 0) borrow(i, i - 1);
        if (i >= columns) borrow(i, i - columns);
    }
    for (int i = last; i >= 0; --i) {
        if (i % columns < columns - 1) borrow(i, i + 1);
        if (i + columns <= last) borrow(i, i + columns);
    }
}

std::string Image::toPng() const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendToString, [](png_structp) {});
    png_set_IHDR(png, info, columns, rows, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat colours compress well as they are, and unfiltered rows are the quickest to load.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rows; ++y) png_write_row(png, &at(0, y).red);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
