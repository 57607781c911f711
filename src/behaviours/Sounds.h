#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sprites/TouchObject.h"

/// Plays one of its clips, or one after another with pauses, none twice before all have played. A tap repeats
/// the last.
///
/// An audio source that the scene gives the object counts as one whose clip has just ended.
class ObjectSoundPlayer final : public TouchObject {
public:
    /// Sent when a clip has ended, unless the player loops or was stopped.
    std::string onFinishMessage;
    std::vector<Asset<AudioClip>> audioActions;
    bool startOnAwake = false;
    /// These fade the volume up and down.
    std::string messageToStart;
    std::string messageToStop;
    bool loop = false;
    /// The seconds between two clips of a loop.
    float pauseMin = 0;
    float pauseMax = 1;

    void describe(Fields& fields) override;

    void startAudio();
    /// Cuts off the clip that is playing.
    void stopAudio();

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    void fadeIn();
    void fadeOut();

    double nextPlayTime = -1;
    Randomizer randomizer;
    bool stoped = false;
};
