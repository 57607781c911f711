/*
 * Plays the clip of one state at a time and moves on when it ends. `enter` only notes the state
 * and rewinds; the following `animate` begins its pose, so a trigger also works before the first
 * frame.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Log.h"
#include "platform/content/Fields.h"

void Animator::describe(Fields& fields) {
    Animated::describe(fields);
    fields.add("machine", machine);
    fields.operation<std::string>("trigger", [this](const std::string& name) { trigger(name); });
}

void Animator::trigger(std::string_view name) {
    if (name.empty()) return;
    if (!hasTrigger(name)) return Log::error("{}: there is no trigger \"{}\"", path(), name);
    const StateMachine::State& wanted = *machine->find(name);
    if (wanted.name != state() || !wanted.clip->loop) enter(wanted);
}

bool Animator::hasTrigger(std::string_view name) const {
    return machine && machine->find(name);
}

std::string_view Animator::state() const {
    if (current) return current->name;
    return machine ? std::string_view(machine->start) : "";
}

void Animator::onStart() {
    animate(0);
}

void Animator::animate(float seconds) {
    if (!machine || settled) return;
    if (!current) {
        enter(*machine->find(machine->start));
        // Only the first start state gets the phase: 0.25 of a clip of length 2 begins at 0.5.
        playhead = phase * current->clip->length;
    }
    const AnimationClip& clip = *current->clip;
    if (!std::exchange(poseBegun, true))
        pose.begin(object(), current->clip, {machine->blend, machine->keepPose});

    playhead = clip.fit(playhead + seconds * baseSpeed);
    pose.show(playhead, seconds);

    // Showing a pose can run game code that triggers a state. `enter` has then cleared
    // `poseBegun`, and the new state must not be judged by the old clip's end.
    const bool triggeredMeanwhile = !poseBegun;
    if (triggeredMeanwhile || clip.loop || playhead < clip.length) return;
    if (current->next.empty()) {
        // The last pose is shown until the blend is over; after that, frames do nothing until
        // `enter`.
        settled = !pose.isBlending();
    } else {
        enter(*machine->find(current->next));
    }
}

void Animator::enter(const StateMachine::State& state) {
    current = &state;
    playhead = 0;
    poseBegun = settled = false;
}
