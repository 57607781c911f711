#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/animation/Animated.h"

/// Plays clips on its object, one at a time. Each clip keeps a speed of its own. When another clip begins,
/// what only the last one moved returns to its rest.
///
/// Without a current clip, the operations do nothing and the queries answer 0.
class Animation final : public Animated {
public:
    bool playOnStart = false;

    void describe(Fields& fields) override;

    /// Makes the clip known by its name, unless it is already.
    void addClip(Asset<AnimationClip> clip);
    /// Null when no clip of that name is known.
    Asset<AnimationClip> findClip(std::string_view name) const;

    const Asset<AnimationClip>& clip() const { return current; }
    /// Adds the clip and makes it the current one. If another was playing, that one stops.
    void setClip(Asset<AnimationClip> clip);

    /// Plays the current clip from its time, or goes on if it is playing. A clip whose time nobody has set
    /// begins at its start, or at its end when its speed is negative.
    void play();
    /// `setClip` and `play`.
    void play(Asset<AnimationClip> clip);
    /// Leaves the pose as it is, and rewinds. A clip that doesn't loop stops by itself on running out.
    void stop();
    /// True also at speed 0, and while the object is inactive.
    bool isPlaying() const { return playing; }

    // Of the current clip
    float length() const { return current ? current->length : 0; }
    float speed() const;
    /// 1 is the clip's own rate, 0 holds it, and a negative speed runs it backward.
    void setSpeed(float speed);
    float time() const { return playhead; }
    /// The pose follows in this frame, playing or not.
    void setTime(float seconds);

private:
    void onStart() override;
    void animate(float seconds) override;

    Asset<AnimationClip> current;
    std::vector<Asset<AnimationClip>> clips;
    std::map<const AnimationClip*, float> speeds;
    float playhead = 0;
    bool playing = false;
    bool rewound = true;
    bool poseBegun = false;
    bool poseStale = false;
};
