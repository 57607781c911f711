#pragma once

#include "platform/ui/RectTransform.h"

/// Places the active children of its object that have a rectangle, in their order.
class Layout : public Component {
public:
    /// The canvas calls this in every frame.
    virtual void arrange() = 0;

protected:
    void onCreate() override { rectTransform(); }
    RectTransform& rectTransform() const { return object().getOrAdd<RectTransform>(); }
};

/// Equal cells, as a block in the middle of the rectangle. They are anchored to its top left corner.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// The least room kept free at the sides, and at the top and bottom.
    Vec2 padding{0};
    /// Fills row after row of this many; with 0, of as many as there is room for.
    int columns = 0;
    /// Above 0, fills column after column of this many instead.
    int rows = 0;
    /// Sizes the rectangle to the cells, along the axes on which it doesn't stretch: for a scroll view.
    bool fitContent = false;

    void describe(Fields& fields) override;
    void arrange() override;

private:
    /// Columns and rows.
    glm::ivec2 shapeFor(int cells) const;
};

/// Rows from the top down. Each keeps its own height and its place from left to right.
class VerticalLayout final : public Layout {
public:
    float spacing = 0;
    /// The room above the first row.
    float padding = 0;

    void describe(Fields& fields) override;
    void arrange() override;
};
