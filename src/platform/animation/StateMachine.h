#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

/// The states that an `Animator` moves between. "friend/moves" is the machine "moves" of
/// `animations/friend.xml`.
struct StateMachine {
    struct State {
        std::string name;
        Asset<AnimationClip> clip;  ///< an empty one when the state has none
        std::vector<std::string> triggers;
        /// The state that follows when the clip ends; empty to stay.
        std::string next;
    };

    static Asset<StateMachine> load(std::string_view name);

    /// The state that has this name or trigger; null when there is none.
    const State* find(std::string_view trigger) const;

    std::string name;
    std::string start;
    /// Whether what a state's clip doesn't move stays as the last state left it.
    bool keepPose = false;
    /// The seconds in which positions, turns and scales pass from one state into the next.
    float blend = 0;
    std::vector<State> states;
};
