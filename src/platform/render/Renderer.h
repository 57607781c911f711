#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Running.h"

class DrawList;
struct Paint;

/// Draws its object in the world, while it runs.
class Renderer : public Component {
public:
    using RunningList = Running<Renderer>;

    /// Multiplies the picture. It is this object's own, like `cutoff`.
    Color color;
    /// With a cut-off material, the least alpha of the texture that is still drawn.
    float cutoff = 0.5f;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }

    /// Around what is drawn, in the object's space; of size 0 while there is nothing.
    virtual Bounds localBounds() const = 0;
    virtual Paint paint() const = 0;
    virtual void draw(DrawList& list) const = 0;

    void describe(Fields& fields) override;
};
