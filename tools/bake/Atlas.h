#pragma once

#include <string>
#include <vector>

#include "bake/Image.h"

inline constexpr int maxAtlasSide = 4096;

/// The part of a picture that goes into an atlas.
struct Frame {
    /// Keeps the box `part` of `picture`, whose centre stays the pivot.
    Frame(std::string pictureName, const Image& picture, const Box& part);

    std::string name;  ///< without an extension
    int sourceWidth;
    int sourceHeight;
    Box kept;
    Image image;
};

struct Atlas {
    Image texture;
    std::string propertyList;
};

/// Packs the frames as tightly as it can, each within a border that repeats its edge.
/// Throws if they don't fit the largest atlas.
Atlas packAtlas(const std::vector<Frame>& frames);
