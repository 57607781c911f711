#pragma once

#include <string_view>

#include "platform/scene/Object.h"

/// The part of its parent's rectangle that an element holds on to, in shares of it from the bottom left.
/// Along an axis on which `min` and `max` differ, the element stretches with its parent.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// One or two of `center`, `left`, `right`, `top`, `bottom`, `wide`, `tall` and `fill`.
void parseText(std::string_view text, Anchor& anchor);

/// The rectangle of a canvas element. The object's local position is its anchored position: where its pivot
/// lies, counted from its anchor. So it is moved, turned and scaled like any other object.
class RectTransform final : public Component, public Anchoring {
public:
    Anchor anchor;
    /// Where it is 0 the element takes the size of its picture. Along a stretched axis it is added to the
    /// parent's size, so a negative one leaves margins.
    Vec2 size{0};
    /// The object's place within the rectangle, in shares of it from the bottom left.
    Vec2 pivot{0.5f};

    void describe(Fields& fields) override;

    /// In the object's own space. Always up to date.
    Rect rect() const;
    /// The screen pixels that the rectangle spans.
    Rect screenRect() const;
    bool covers(Vec2 screenPoint) const;

    Vec2 anchoredPosition() const { return object().localXY(); }
    void setAnchoredPosition(Vec2 position) { object().setLocalXY(position); }

    /// The lower left and the upper right corner, each counted from that corner of the anchor.
    Vec2 offsetMin() const { return anchoredPosition() - ownSize() * pivot; }
    Vec2 offsetMax() const { return offsetMin() + ownSize(); }
    /// Moves the lower left corner and keeps the upper right one.
    void setOffsetMin(Vec2 offset);

    /// Moves the object to where its anchor is now. Canvases do this in every frame.
    void followAnchor();
    Vec2 anchorIn(const Object& parent) const override;

private:
    void onEnable() override { followAnchor(); }
    void onDestroy() override { object().setAnchor(Vec2(0)); }

    /// What the element measures beyond the span of its anchor.
    Vec2 ownSize() const;
};
