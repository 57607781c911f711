#pragma once

#include <optional>

#include "platform/render/DrawList.h"

class Button;
class GlyphCache;
class Object;

/// Puts a canvas into a draw list. Graphics draw with it in the space of their own object.
class Painter {
public:
    Painter(DrawList& list, GlyphCache& glyphs) : list(&list), glyphs(&glyphs) {}

    void paintTree(const Object& object) const;

    void quad(const Quad& quad, Paint paint);
    /// `pen` lies on the base line. With an `outline` above 0 it draws only that band along the edge.
    void letter(char32_t character, Vec2 pen, float fontSize, float outline, Color color);

private:
    void add(const Quad& quad, Paint paint, const Mat4& toScreen);
    static Mat4 flattened(const Mat4& toScreen);
    /// Whether any of the quad lands inside the clip, or on the screen when there is none.
    bool shows(Quad quad, const Mat4& flat) const;
    void takeLookOf(const Button& button);
    void clipTo(Rect pixels);

    DrawList* list;
    GlyphCache* glyphs;
    Mat4 placement{1};

    // What the buttons and scroll views above the object do to it.
    Mat4 squeeze{1};
    float brightness = 1;
    float opacity = 1;
    std::optional<Rect> clip;
};
