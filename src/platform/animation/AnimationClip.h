#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/content/Asset.h"
#include "platform/tween/Ease.h"

class Picture;

/// How one property of one object changes over a clip's time.
struct Curve {
    enum class Property { Position, Rotation, Scale, Alpha, Active, Picture };

    struct Key {
        float time = 0;
        Vec3 value{0};  ///< an alpha, or 1 for active, is in x
        Asset<Picture> picture;
    };

    /// Names of descendants with `/` between them; empty for the animated object itself.
    std::string path;
    Property property = Property::Position;
    /// The axes that the curve moves.
    glm::bvec3 axes{true};
    /// Whether values are counted from where the object rests.
    bool relative = false;
    Ease ease = Ease::SineInOut;
    /// At least one, in the order of their times.
    std::vector<Key> keys;

    /// The last key that `time` has reached; before the first, that one.
    const Key& keyAt(float time) const;
    Vec3 valueAt(float time) const;
};

/// Curves that play together, once or in a loop. "friend/walk" is the clip "walk" of `animations/friend.xml`.
struct AnimationClip {
    static Asset<AnimationClip> load(std::string_view name);

    /// Any time as a time of the clip: wrapped round when it loops, else held at its ends.
    float fit(float time) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Curve> curves;
};
