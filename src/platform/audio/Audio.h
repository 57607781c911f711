#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/base/Ref.h"

class AudioSource;

/// Knows which sources play, and tells the output, if there is one.
class Audio {
public:
    /// A program with sound calls `audio().attach(openSoundDevice())`.
    void attach(std::unique_ptr<SoundOutput> output) { attached = std::move(output); }
    /// Null when the game runs without sound.
    SoundOutput* output() const { return attached.get(); }

    /// The engine's frame calls this.
    void step();

private:
    friend class AudioSource;

    /// Gives the id of the sound that the source begins.
    uint64_t begin(AudioSource& source);

    std::unique_ptr<SoundOutput> attached;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Sound> sounds;
    uint64_t lastId = 0;
};

Audio& audio();
