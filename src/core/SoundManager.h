#pragma once

#include "core/ObjBase.h"

/// Plays the music, below the root object, so that it goes on through a change of scene. Clips count as the
/// same when their names are. Sends "DICTOR-OFF" when it finds that its clip is not playing.
class SoundManager final : public ObjBase {
public:
    /// Volume per second.
    float fadeSpeed = 1;
    /// What music starts at, and fades in to. Anything from 1 up is full volume.
    float maxVolume = 2;

    void describe(Fields& fields) override;

    /// Makes the one player, unless it exists.
    static void init();
    /// Empty before `init`.
    static Ref<SoundManager>& MANAGER();
    /// Set from the start of a clip until it is stopped or ends.
    static bool& muteSounds();

    /// Fades other music out, and then starts the clip. No clip is a request to stop.
    void startSound(Asset<AudioClip> clip);
    /// Sends the message when the next clip starts.
    void startSound(Asset<AudioClip> clip, std::string onStartMessage);
    /// Resumes the music that muting stopped.
    void startSound();
    /// Fades the music out.
    void stopSound();
    /// At once.
    void setVolume(float volume);
    /// Lowers the music under a voice, or brings it back. Does nothing before `init`.
    static void makeRoomForVoice(bool speaking);

    /// Fades the music out. What is asked for from then on waits for `Unmute`.
    void Mute();
    void Unmute();
    bool isMuted() const { return muteManager; }

private:
    void onCreate() override;
    void onFrame() override;

    void fadeOut();
    void startWaitingClip();

    Asset<AudioClip> newClip;     ///< starts once the current music has faded out
    Asset<AudioClip> stopedClip;  ///< resumes on unmuting
    bool endSound = false;
    bool muteManager = false;
    std::string onStartMessage;
};
