#pragma once

#include <vector>

#include "platform/scene/Running.h"
#include "platform/ui/RectTransform.h"

class DrawList;

/// Covers the screen, over the world, and shows the graphics below it in tree order. It is 768 units high on
/// every screen, and places itself so that the world position of an element is its screen point.
class Canvas final : public Component {
public:
    using RunningList = Running<Canvas>;

    static constexpr float HEIGHT = 768;

    /// A canvas of a higher order lies on top; of equal ones, that which was created later.
    int sortOrder = 0;

    void describe(Fields& fields) override;

    /// Screen pixels to the unit.
    static float scale();
    static Vec2 size();

    RectTransform& rectTransform() const { return object().getOrAdd<RectTransform>(); }
    /// Brings every element to its place now. The frame does this before its events and before drawing.
    void layOut();

private:
    friend class Canvases;

    void onCreate() override;
    void onEnable() override { layOut(); }

    uint64_t creation = 0;  ///< counts the canvases' creation steps
};

/// The running canvases of the scene.
class Canvases final : public Tracked {
public:
    Canvases();

    /// The object that a touch at this screen point would land on: the topmost graphic or scroll view that
    /// takes the pointer. Empty when there is none.
    Ref<Object> hit(Vec2 screenPoint) const;

    /// The engine's frame calls this.
    void layOut();

private:
    friend class Canvas;

    /// The running canvases from bottom to top.
    const std::vector<Ref<Canvas>>& stack() const;
    void draw(DrawList& list) const;

    uint64_t creations = 0;
    mutable std::vector<Ref<Canvas>> stacked;
    mutable uint64_t stackedAt = 0;  ///< the running list's changes when `stacked` was made
};

Canvases& canvases();
