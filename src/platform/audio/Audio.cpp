#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

void Audio::step() {
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
    if (!attached) return;
    sounds.clear();
    for (const Ref<AudioSource>& source : sources) {
        sounds.push_back({source->playId, source->clip().get(), source->volume(), source->end});
    }
    attached->follow(sounds);
}

uint64_t Audio::begin(AudioSource& source) {
    if (std::ranges::count(sources, Ref(source)) == 0) sources.emplace_back(source);
    return ++lastId;
}

Audio& audio() {
    return engine().state<Audio>();
}
