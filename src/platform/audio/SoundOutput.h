#pragma once

#include <cmath>
#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"

/// One playing of a clip.
struct Sound {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    float volume = 1;
    /// On the frame clock; infinite for a loop.
    double end = 0;

    bool loops() const { return std::isinf(end); }
};

/// Makes the engine's sound heard.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Starts, adjusts and stops what it must for just these to sound.
    virtual void follow(std::span<const Sound> sounds) = 0;
    /// Holds the clips where they are, or lets them go on.
    virtual void pauseClips(bool paused) = 0;

    /// The sound track of a video, which `owner` tells apart from any other that plays at the same time:
    /// these samples are heard after those given before under that owner.
    virtual void stream(const void* owner, std::span<const int16_t> samples) = 0;
    /// Silences that owner's track at once, and forgets it.
    virtual void clearStream(const void* owner) = 0;
};

/// The machine's sound device, for `audio().attach`. When there is none: null, and one warning.
std::unique_ptr<SoundOutput> openSoundDevice();
