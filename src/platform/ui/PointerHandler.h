#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// A finger or the mouse. Its points are screen points.
struct Pointer {
    static constexpr int MOUSE = -1;

    int id = MOUSE;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// A component that reacts to pointers. Events go to the nearest object with running handlers, from the
/// graphic that is touched upwards, and to all of its handlers. A tap is enter, down, up, click, exit.
class PointerHandler : public Component {
public:
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
    /// While one pointer holds an object, others don't press it.
    virtual void onPointerDown(const Pointer&) {}
    /// Follows every press, wherever the pointer is by then, unless the handler has stopped running.
    virtual void onPointerUp(const Pointer&) {}
    /// The pointer was let go on the object, or near where it was pressed, and nothing was dragged.
    virtual void onPointerClick(const Pointer&) {}

    /// For a handler that takes drags: how many canvas units a press on or below its object travels before it
    /// is one. The nearest such handler gets the drag, and another object that was pressed is let go.
    virtual std::optional<float> dragDistance() const { return std::nullopt; }
    virtual void onDragBegin(const Pointer&) {}
    /// In every frame of a drag.
    virtual void onDrag(const Pointer&) {}
    virtual void onDragEnd(const Pointer&) {}
};
