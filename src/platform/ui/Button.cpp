#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/Engine.h"

namespace {

/// A button goes down at once and comes up slowly, so that the briefest tap is seen.
constexpr float RISE_TIME = 0.15f;

}  // namespace

void Button::describe(Fields& fields) {
    fields.add("onClick", onClick);
    fields.add("interactable", interactable);
}

void Button::onFrame() {
    depth = held && interactable ? 1 : std::max(0.0f, depth - dt() / RISE_TIME);
}

void Button::onDisable() {
    held = false;
    depth = 0;
}

void Button::onPointerDown(const Pointer&) {
    held = interactable;
}

void Button::onPointerClick(const Pointer&) {
    if (!interactable) return;
    onClick();
    // A copy, since the action may assign another.
    if (const auto action = onClickAction; action && alive()) action();
}
