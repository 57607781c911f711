#pragma once

#include "core/ObjBase.h"

/// A clip in both languages.
struct AudioClipLocalized {
    Asset<AudioClip> eng{};
    Asset<AudioClip> rus{};

    void describe(Fields& fields);
    /// For the saved language; English unless that is Russian.
    const Asset<AudioClip>& audioClip() const;
};

/// Clips that a component plays in random order, none twice before all have played.
struct AudioClipSet {
    std::vector<Asset<AudioClip>> audioClips{};
    Ref<ObjBase> objBase{};
    Randomizer randomizer = Randomizer();

    void describe(Fields& fields);
    /// Does nothing while the component's object is playing a sound.
    void Play();
    void Stop();
};
