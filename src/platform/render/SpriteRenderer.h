#pragma once

#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"

/// Draws a picture, centred on its object.
class SpriteRenderer final : public Renderer {
public:
    Asset<Picture> picture;
    /// Stretches the untrimmed picture to this size; 0 keeps its own. Without a picture, a plain rectangle of
    /// this size is drawn.
    Vec2 size{0};

    /// Around the trimmed picture.
    Bounds localBounds() const override;
    Paint paint() const override;
    void draw(DrawList& list) const override;
    void describe(Fields& fields) override;

private:
    Quad quad() const;
    bool isWorthCutting() const;
    void drawWithoutClearParts(DrawList& list) const;
};
