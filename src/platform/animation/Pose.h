#pragma once

#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Object.h"

/// Puts an object and its descendants into the poses of one clip after another, and remembers how they rested
/// before a clip moved them.
class Pose {
public:
    struct Change {
        /// Seconds in which positions, turns and scales pass over. The other properties change at once.
        float blend = 0;
        /// Whether what the new clip doesn't move stays, instead of returning to its rest.
        bool keep = false;
    };

    /// Turns to a clip. A curve that finds nothing to move is an error in the log.
    void begin(Object& root, Asset<AnimationClip> clip, Change change);
    /// Shows the clip at `time`, `passed` seconds after the last call. Switching objects runs game code.
    void show(float time, float passed);
    bool isBlending() const { return blendLeft > 0; }

private:
    /// One property of one object that a clip has moved.
    struct Channel {
        Ref<Object> object;
        Curve::Property property;
        std::vector<const Curve*> curves;  ///< those of the current clip
        glm::bvec3 driven{false};          ///< the axes that these move
        glm::bvec3 disturbed{false};       ///< the axes that may be away from their rest
        Vec3 rest{0};
        Vec3 blendFrom{0};
        Vec3 lastPosition{0};
        Asset<Picture> restPicture;
        std::vector<std::pair<Ref<Object>, float>> restAlphas;

        bool isPlacement() const;
        void noteRest();
        void restore();
        void show(float time) const;
        void place(float time, float blendShare, bool keep);
    };

    static Ref<Object> targetOf(Object& root, const AnimationClip& clip, const Curve& curve);

    Asset<AnimationClip> clip;
    Change change;
    float blendLeft = 0;
    std::vector<Channel> channels;
};
