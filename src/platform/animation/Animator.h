#pragma once

#include <string_view>

#include "platform/animation/Animated.h"
#include "platform/animation/StateMachine.h"

/// Runs a state machine on its object. It keeps its state while the object is inactive.
class Animator final : public Animated {
public:
    /// Set before the first trigger and the first frame.
    Asset<StateMachine> machine;

    void describe(Fields& fields) override;

    /// Enters the state with that name or trigger at once, also before the first frame or while the object is
    /// inactive. The current state begins again, unless its clip loops. An unknown trigger is an error in the
    /// log; an empty one is none, and does nothing.
    void trigger(std::string_view name);
    bool hasTrigger(std::string_view name) const;
    /// The current state's name; empty without a machine.
    std::string_view state() const;

private:
    void onStart() override;
    void animate(float seconds) override;
    void enter(const StateMachine::State& state);

    const StateMachine::State* current = nullptr;
    float playhead = 0;
    bool poseBegun = false;
    bool settled = false;  ///< the clip has ended and its last pose is shown
};
