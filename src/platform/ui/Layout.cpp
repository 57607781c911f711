/*
 * Positions child rectangles from their parent's top edge, as a grid or a column. Each pass walks
 * the active children in sibling order and overwrites their anchors and positions, so values set
 * by hand there don't last. Sizes are settled before the positions that depend on them.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/content/Fields.h"

namespace {

// The grid counts with this and then places with it, so both passes must skip the same children.
template <class Visit>
void forPlacedChildren(const Object& parent, Visit&& visit) {
    for (Object* each = parent.firstChild(); each; each = each->nextSibling()) {
        if (!each->activeSelf()) continue;
        if (const Ref<RectTransform> element = each->get<RectTransform>()) visit(*element);
    }
}

}  // namespace

void GridLayout::describe(Fields& fields) {
    fields.add("cellSize", cellSize);
    fields.add("spacing", spacing);
    fields.add("padding", padding);
    fields.add("columns", columns);
    fields.add("rows", rows);
    fields.add("fitContent", fitContent);
}

// Needs at least one cell, or the clamp's upper bound falls below its lower one. With 7 cells, 3
// rows give 3 columns, the last one partly filled.
glm::ivec2 GridLayout::shapeFor(int cells) const {
    const auto linesOf = [&](int length) { return (cells + length - 1) / length; };
    if (rows > 0) return {linesOf(rows), std::min(rows, cells)};
    // The last cell needs no spacing after it, so one spacing is added to the room. A width of 350
    // with cells of 100 and spacing of 10 gives 360 / 110, so 3 fit.
    const float room = rectTransform().rect().width - 2 * padding.x + spacing.x;
    const int fitting = static_cast<int>(divideOr(room, cellSize.x + spacing.x));
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, cells);
    return {across, linesOf(across)};
}

void GridLayout::arrange() {
    int cells = 0;
    forPlacedChildren(object(), [&](RectTransform&) { ++cells; });
    if (cells == 0) return;

    const glm::ivec2 shape = shapeFor(cells);
    const Vec2 pitch = cellSize + spacing;
    const Vec2 block = Vec2(shape) * pitch - spacing;
    RectTransform& own = rectTransform();
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = own.anchor.min[axis] != own.anchor.max[axis];
        if (fitContent && !stretches) own.size[axis] = block[axis] + 2 * padding[axis];
    }

    // Read after the resize above, so that fitted content gets exactly its padding. A block of 320
    // in a width of 400 leaves 40 on each side.
    const Vec2 margin = max((own.rect().size() - block) / 2.0f, padding);
    int index = 0;
    forPlacedChildren(object(), [&](RectTransform& cell) {
        const Vec2 place =
            rows > 0 ? Vec2(index / shape.y, index % shape.y) : Vec2(index % shape.x, index / shape.x);
        // Counted downwards here and negated below, since y points up. The pivot term is there
        // because a position places the pivot, not the corner.
        const Vec2 rightAndDown = margin + place * pitch + Vec2(cell.pivot.x, 1 - cell.pivot.y) * cellSize;
        cell.anchor = {{0, 1}, {0, 1}};
        cell.size = cellSize;
        cell.setAnchoredPosition({rightAndDown.x, -rightAndDown.y});
        ++index;
    });
}

void VerticalLayout::describe(Fields& fields) {
    fields.add("spacing", spacing);
    fields.add("padding", padding);
}

void VerticalLayout::arrange() {
    float top = -padding;
    forPlacedChildren(object(), [&](RectTransform& row) {
        // Comes before the rectangle is read, because a row that stretched vertically would still
        // measure its parent's height.
        row.anchor.min.y = row.anchor.max.y = 1;
        const Rect rect = row.rect();
        // The row's top edge lies max().y above its pivot. With padding 10, spacing 5 and centred
        // rows of 40, the pivots land at -30 and -75.
        row.setAnchoredPosition({row.anchoredPosition().x, top - rect.max().y});
        top -= rect.height + spacing;
    });
}
