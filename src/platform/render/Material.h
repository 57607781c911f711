#pragma once

#include <string>

#include "platform/content/FieldText.h"
#include "platform/render/Picture.h"

/// How triangles cover what lies behind them.
enum class Surface : uint8_t {
    Blended,  ///< by their alpha; drawn back to front
    Opaque,   ///< wholly; they use the depth buffer, and so may cut through each other
    Cutoff,   ///< wholly where the texture's alpha reaches the renderer's `cutoff`, and elsewhere not at all
};

inline EnumNames<Surface> enumNames(Surface) {
    return {{"Blended", Surface::Blended}, {"Opaque", Surface::Opaque}, {"Cutoff", Surface::Cutoff}};
}

/// The look of a mesh or of the sky, from `materials/<name>.xml`. It is shared: what one object changes
/// (colour, alpha, cut-off value) is in its `Renderer`.
struct Material {
    /// The last part of the name that it was loaded by.
    std::string name;
    /// Null for a plain colour.
    Asset<Texture> texture;
    /// The frame that a shape or the sky shows. It brings its texture along.
    Asset<Picture> picture;
    Color color;
    Surface surface = Surface::Blended;
    /// How often a sky's picture goes round the horizon.
    int repeat = 4;

    static Asset<Material> load(std::string_view name);
};
