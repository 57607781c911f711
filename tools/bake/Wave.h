#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

/// Mono sound. All of it has one rate, which is quick to decode and converts evenly to that of most devices.
struct Wave {
    static constexpr int rate = 22050;

    /// Reads a mono file of that rate.
    static Wave read(const Path& file);

    /// Adds another sound that starts at the same moment.
    void mix(const Wave& other);

    /// Cuts the silence off both ends.
    void trim();

    /// Makes a loop of that length: what rings on after its end is heard over its start.
    void foldIntoLoop(double seconds);

    /// Sets the RMS level in dBFS, and rounds off the peaks that would then be too loud. Throws on silence.
    void setLoudness(double decibels);

    /// The RMS level in dBFS.
    double loudness() const;
    float peak() const;

    std::string toOgg() const;

    std::vector<float> samples;
};
