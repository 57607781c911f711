#pragma once

#include "platform/scene/Running.h"

/// What colliders, bodies and joints share. They join the simulation after their start step, so the start
/// steps of the components beside them can still set them up.
class PhysicsComponent : public Component {
public:
    bool simulated() const { return order != 0 && running(); }
    /// Counts up in the order of the start steps. Sorting by it, never by address, makes runs repeat.
    uint64_t serial() const { return order; }

private:
    void onStart() final;

    uint64_t order = 0;
};
