#pragma once

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A colour with straight alpha.
struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels; y runs down.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
    /// A clear image.
    Image(int width, int height);

    /// What `draw` paints on a clear canvas.
    static Image painted(int width, int height, const std::function<void(cairo_t*)>& draw);

    int width() const { return columns; }
    int height() const { return rows; }
    Pixel& at(int x, int y) { return pixels[y * columns + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * columns + x]; }

    /// The smallest box that holds all but the clear pixels, grown by `margin` as far as the image allows.
    /// A clear image gives one pixel.
    Box visibleBox(int margin) const;
    Image cropped(const Box& box) const;

    /// Gives clear pixels the colour of visible ones nearby, so that filtering mixes no black into an
    /// outline.
    void bleed();

    std::string toPng() const;

private:
    int columns;
    int rows;
    std::vector<Pixel> pixels;
};
