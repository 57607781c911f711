#pragma once

#include "platform/ui/RectTransform.h"

class Painter;

/// What a canvas element shows in its rectangle. An object has one at most.
class Graphic : public Component {
public:
    Color color;
    /// Whether touches land on it, however clear it is, and so don't reach what lies below.
    bool takesPointer = true;

    void describe(Fields& fields) override;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }
    /// An object that was given none gets one.
    RectTransform& rectTransform() const { return object().getOrAdd<RectTransform>(); }

    // The canvas calls these.

    /// The size of an element that has none of its own.
    virtual Vec2 naturalSize() const { return Vec2(0); }
    /// Catches up with changed fields, whether or not the frame is drawn.
    virtual void prepare() {}
    virtual void draw(Painter& painter) const = 0;

protected:
    void onCreate() override { rectTransform(); }
};
