#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/content/Fields.h"
#include "platform/scene/Object.h"

void AudioSource::describe(Fields& fields) {
    fields.add("clip", held);
    fields.add("volume", loudness);
    fields.add("loop", loop);
    fields.add("playOnAwake", playOnAwake);
}

void AudioSource::setClip(Asset<AudioClip> clip) {
    if (clip != held) stop();
    held = std::move(clip);
}

float AudioSource::volume() const {
    return loudness > 0 ? std::min(loudness, 1.0f) : 0;
}

void AudioSource::play() {
    // Not `running()`: a creation step may play a source whose own is still to come.
    if (!held || !alive() || !enabled() || !object().active()) return;
    end = loop ? HUGE_VAL : now() + held->length;
    playId = audio().begin();
}

bool AudioSource::isPlaying() const {
    return playId != 0 && now() < end;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

bool isSounding(const Object& object) {
    const Ref<AudioSource> source = object.get<AudioSource>();
    return source && source->isPlaying();
}
