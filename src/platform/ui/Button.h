#pragma once

#include <functional>

#include "platform/content/Fields.h"
#include "platform/ui/PointerHandler.h"

/// Makes the graphics on and below its object a button. It sinks in while it is pressed, without touching
/// the scale or colour that others may be animating.
class Button final : public PointerHandler {
public:
    Operations onClick;
    /// For code; called after `onClick`.
    std::function<void()> onClickAction;
    /// When false the button is pale and does nothing, but still covers what lies below.
    bool interactable = true;

    void describe(Fields& fields) override;

    /// From 0 at rest to 1 when pressed.
    float sunk() const { return depth; }

private:
    void onFrame() override;
    void onDisable() override;
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override { held = false; }
    void onPointerClick(const Pointer&) override;

    bool held = false;
    float depth = 0;
};
