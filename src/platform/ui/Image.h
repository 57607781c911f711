#pragma once

#include "platform/content/FieldText.h"
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

/// A picture stretched over the rectangle, or plain colour when there is none.
class Image final : public Graphic {
public:
    enum class Fill {
        Whole,
        Horizontal,  ///< from the left
        Radial,      ///< clockwise from the top
    };

    Asset<Picture> picture;
    /// Makes the picture as large as fits, in the middle, in place of stretching it.
    bool keepAspect = false;
    Fill fill = Fill::Whole;
    /// From 0 to 1.
    float fillAmount = 1;

    void describe(Fields& fields) override;
    Vec2 naturalSize() const override { return picture ? picture->size : Vec2(0); }
    void draw(Painter& painter) const override;

    friend EnumNames<Fill> enumNames(Fill) {
        return {{"Whole", Fill::Whole}, {"Horizontal", Fill::Horizontal}, {"Radial", Fill::Radial}};
    }
};

/// A whole texture, such as a download or a video. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    Asset<Texture> texture;
    bool keepAspect = false;

    void describe(Fields& fields) override;
    Vec2 naturalSize() const override { return texture ? texture->size() : Vec2(0); }
    void draw(Painter& painter) const override;
};
