#include "platform/animation/StateMachine.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/animation/AnimationSource.h"
#include "platform/content/Fields.h"

namespace {

StateMachine::State readState(const AnimationSource& source, pugi::xml_node element) {
    source.expect(element, "state");
    StateMachine::State state;
    std::string clip;
    Fields fields;
    fields.add("name", state.name);
    fields.add("clip", clip);
    fields.add("trigger", state.triggers);
    fields.add("next", state.next);
    source.file->readFields(element, fields);
    if (state.name.empty()) source.file->fail(element, "expected a name");

    state.clip = clip.empty() ? std::make_shared<AnimationClip>()
                              : findAsset<AnimationClip>(contains(clip, "/") ? clip : source.prefix + clip);
    if (!state.clip) source.file->fail(element, fmt::format("there is no clip \"{}\"", clip));
    return state;
}

/// Checks the names that tie a state to the others.
void checkState(const StateMachine& machine, const StateMachine::State& state, const XmlFile& file,
                pugi::xml_node element) {
    const auto checkLeadsHere = [&](const std::string& trigger) {
        if (machine.find(trigger) != &state)
            file.fail(element, fmt::format("\"{}\" leads to two states", trigger));
    };
    checkLeadsHere(state.name);
    std::ranges::for_each(state.triggers, checkLeadsHere);
    if (!state.next.empty() && !machine.find(state.next)) {
        file.fail(element, fmt::format("there is no state \"{}\"", state.next));
    }
}

}  // namespace

Asset<StateMachine> StateMachine::load(std::string_view name) {
    const AnimationSource source("machine", name);
    if (!source.element) return nullptr;

    StateMachine machine;
    for (const pugi::xml_node each : source.element.children())
        machine.states.push_back(readState(source, each));
    auto state = machine.states.begin();
    for (const pugi::xml_node each : source.element.children())
        checkState(machine, *state++, *source.file, each);
    if (!machine.states.empty()) machine.start = machine.states.front().name;

    Fields fields;
    fields.add("name", machine.name);
    fields.add("start", machine.start);
    fields.add("keepPose", machine.keepPose);
    fields.add("blend", machine.blend);
    source.file->readAttributes(source.element, fields, noReferences());
    if (!machine.find(machine.start)) {
        source.file->fail(source.element, fmt::format("there is no state \"{}\" to start in", machine.start));
    }
    machine.name = name;
    return std::make_shared<StateMachine>(std::move(machine));
}

const StateMachine::State* StateMachine::find(std::string_view trigger) const {
    const auto found = std::ranges::find_if(states, [&](const State& state) {
        return state.name == trigger || std::ranges::count(state.triggers, trigger) > 0;
    });
    return found == states.end() ? nullptr : &*found;
}
