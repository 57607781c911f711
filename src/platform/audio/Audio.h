#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SoundOutput.h"

class AudioSource;

/// Tells the output, if there is one, which sources play.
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

    /// Gives the id of a sound that a source begins.
    uint64_t begin() { return ++lastId; }

    std::unique_ptr<SoundOutput> attached;
    std::vector<Sound> sounds;
    uint64_t lastId = 0;
};

Audio& audio();
