#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

/// A frame of an atlas, named "atlas/frame". Its clear margins are trimmed away; its pivot is the centre of
/// the untrimmed picture. One pixel is one unit.
struct Picture {
    Asset<Texture> texture;
    /// The untrimmed size.
    Vec2 size{0};
    /// Where the trimmed part lies, from the pivot.
    Rect area;
    /// Where that part lies in the texture; see `makeQuad`.
    Rect region{0, 0, 1, 1};
    bool rotated = false;

    static Asset<Picture> load(std::string_view name);
    /// All of a texture.
    static Asset<Picture> of(Asset<Texture> texture);

    /// The trimmed part at its natural size, about the pivot.
    Quad quad() const { return makeQuad(area, region, rotated); }
    /// The trimmed part, when the untrimmed picture is stretched over `frame`.
    Quad quad(Rect frame) const;
    /// The texture coordinate of a point of the trimmed part, from (0, 0) bottom-left to (1, 1) top-right.
    Vec2 uvAt(Vec2 fraction) const;
};
