#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

void Audio::step() {
    if (!attached) return;
    // Only a running source can play: one that stops running stops playing.
    sounds.clear();
    for (const AudioSource& source : Running<AudioSource>::walk()) {
        if (source.isPlaying())
            sounds.push_back({source.playId, source.clip().get(), source.volume(), source.end});
    }
    // In the order in which they began, which is the order in which they get the output's channels.
    std::ranges::sort(sounds, {}, &Sound::id);
    attached->follow(sounds);
}

Audio& audio() {
    return engine().state<Audio>();
}
