#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/Game.h"

class ObjectAnimationPlayer;
class ObjectParticle;

/// The child touches a worker and swipes to and fro, and the worker's stroke follows the finger until the
/// tree is sawn through. Rated by the time.
class GameSawTree final : public Game {
public:
    /// Has a collider, and an `Animation` whose clip is one stroke from left to right.
    std::string workerName = "WORKER";
    /// Each has an `ObjectAnimationPlayer`. Its first clip follows the work; the win waits for its second.
    std::vector<std::string> reactorsNames;
    /// How far the finger goes in one stroke.
    float slideToSaw = 300;
    /// The work takes this many strokes each way.
    int countMax = 20;
    /// One for each change of direction, in turn.
    std::vector<Asset<AudioClip>> workSounds;
    /// The `ObjectParticle` of the sawdust.
    std::string opilkiName = "OPILKI";

    void describe(Fields& fields) override;

    bool isSawnThrough() const { return countRate >= 1; }

private:
    void Init() override;
    void Update_This() override;
    void onPauseStart() override;

    void onWorkerTouch(int id);
    void followFinger();
    void letGo();
    /// `rate` is the share of a stroke that the finger has gone; to the left it is negative.
    void updateWorkAnimation(float rate);
    static void setAnimationState(Animation& anim, float rate);
    void soundStroke(float rate);
    void setSawdust(bool flying);
    void winAfterReactors();

    Ref<Animation> worker;
    Ref<ObjectParticle> opilki;
    std::vector<Ref<ObjectAnimationPlayer>> reactors;
    std::optional<Vec2> lastTouchPos;  ///< while the saw is held
    float countRate = 0;               ///< the share of the work that is done
    size_t countWorkSound = 0;
    float rateLast = 0;
};
