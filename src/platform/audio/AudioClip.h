#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"

/// All sound is mono, with this many samples a second.
inline constexpr int SAMPLE_RATE = 22050;
using Samples = std::vector<int16_t>;

/// A baked sound, such as "effects/pop". Loading one decodes nothing.
struct AudioClip {
    std::string name;
    /// In seconds.
    float length = 0;
    std::string file;

    static Asset<AudioClip> load(std::string_view name);

    /// Slow, and safe on any thread. Gives what comes before the damage when the file has some.
    Samples decode() const;
};
