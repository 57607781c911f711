/*
 * Moves a playhead through the current clip and has the shared pose show it. Playing, stopping and
 * seeking change only flags and the playhead; the object itself is touched in `animate`, which
 * runs in each frame and once with 0 seconds at the start. Since `stop` clears `poseBegun`, the
 * next shown frame begins the pose anew.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/content/Fields.h"

void Animation::describe(Fields& fields) {
    Animated::describe(fields);
    fields.add("clip", current);
    fields.add("clips", clips);
    fields.add("playOnStart", playOnStart);
}

void Animation::addClip(Asset<AnimationClip> clip) {
    if (clip && std::ranges::count(clips, clip) == 0) clips.push_back(std::move(clip));
}

Asset<AnimationClip> Animation::findClip(std::string_view name) const {
    const auto hasName = [&](const Asset<AnimationClip>& each) { return each && each->name == name; };
    if (hasName(current)) return current;
    const auto found = std::ranges::find_if(clips, hasName);
    return found == clips.end() ? nullptr : *found;
}

void Animation::setClip(Asset<AnimationClip> clip) {
    if (clip == current) return;
    stop();
    // The clip being replaced may have come from the `clip` field alone, so it joins the list here
    // and can still be found by name.
    addClip(std::exchange(current, clip));
    addClip(std::move(clip));
}

void Animation::play() {
    if (!current || playing) return;
    // Only a rewound clip jumps to its end: after `setTime(0)`, a negative speed starts from 0.
    if (rewound && speed() < 0) playhead = length();
    playing = true;
    rewound = false;
}

void Animation::play(Asset<AnimationClip> clip) {
    setClip(std::move(clip));
    play();
}

void Animation::stop() {
    playing = poseBegun = poseStale = false;
    rewound = true;
    playhead = 0;
}

float Animation::speed() const {
    if (!current) return 0;
    const auto found = speeds.find(current.get());
    return found == speeds.end() ? baseSpeed : found->second;
}

void Animation::setSpeed(float speed) {
    if (current) speeds[current.get()] = speed;
}

void Animation::setTime(float seconds) {
    if (!current) return;
    playhead = current->fit(seconds);
    rewound = false;
    poseStale = true;
}

void Animation::onStart() {
    if (playOnStart && !playing) {
        if (phase != 0) setTime(phase * length());
        play();
    }
    animate(0);
}

void Animation::animate(float seconds) {
    if (!playing && !poseStale) return;
    if (!std::exchange(poseBegun, true)) pose.begin(object(), current, {});

    const float step = playing ? seconds * speed() : 0;
    const float shown = playhead = current->fit(playhead + step);
    poseStale = false;
    // `step != 0` keeps a clip that is held at an end by speed 0 playing. With length 2, a
    // playhead of 1.9 and a step of 0.2, `fit` gives 2, and the clip has run out. `shown` keeps
    // that time, because `stop` sets the playhead to 0.
    const bool ranOut = !current->loop && step != 0 && shown == (step > 0 ? length() : 0);
    // Before the pose is shown, because what that switches on may play something.
    if (ranOut) stop();
    pose.show(shown, seconds);
}
