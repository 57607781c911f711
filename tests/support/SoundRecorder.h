#pragma once

#include <filesystem>

/// Attaches the real mixer to the engine, with a file as its device.
class SoundRecorder {
public:
    explicit SoundRecorder(std::filesystem::path file);

    /// Runs frames in real time until what the device puts out is audible, or is silent. False when that
    /// doesn't happen within a few seconds.
    bool hearsSound() const { return runUntilAudible(true); }
    bool hearsSilence() const { return runUntilAudible(false); }

private:
    bool runUntilAudible(bool audible) const;

    std::filesystem::path file;
};
