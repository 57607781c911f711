#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Running.h"

/// Plays one clip at a time, equally loud wherever its object is. Its state follows the frame clock, so it is
/// the same with and without a sound device. It stops when its object is deactivated or deleted.
class AudioSource final : public Component {
public:
    using RunningList = Running<AudioSource>;

    /// Counts from the next `play` on.
    bool loop = false;
    /// Plays its clip whenever its object becomes active.
    bool playOnAwake = false;

    void describe(Fields& fields) override;

    const Asset<AudioClip>& clip() const { return held; }
    /// Another clip than the one it holds, or none, stops the source.
    void setClip(Asset<AudioClip> clip);

    /// From 0 to 1; other values are clamped.
    float volume() const;
    void setVolume(float volume) { loudness = volume; }

    /// Plays the clip from its beginning. Does nothing without a clip, or on an inactive object.
    void play();
    void stop() { playId = 0; }
    bool isPlaying() const;

private:
    friend class Audio;

    void onEnable() override;
    void onDisable() override { stop(); }

    Asset<AudioClip> held;
    float loudness = 1;
    uint64_t playId = 0;
    double end = 0;
};

/// Whether the object has a source that is playing.
bool isSounding(const Object& object);
