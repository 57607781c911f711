#pragma once

// Small puzzles of pieces that are moved about.

#include <functional>
#include <string>
#include <vector>

#include "sprites/TouchObject.h"

/// Shuffles its object's children, and lets the player swap them, by dragging one onto another, until all are
/// back where the scene put them. It heeds neither freezing nor the input lock.
class ObjectPuzzle final : public ObjBase {
public:
    Asset<AudioClip> onCompleteAudio;
    std::string onCompleteMessage;
    std::function<void()> onCompleteAction;
    /// Above 0, the solved picture fades out in that many seconds.
    float onCompleteFadeTime = -1;

    void describe(Fields& fields) override;

    /// Leaves the puzzle unsolved, if any order of its segments does.
    void mixSegs();
    bool checkAssembled() const;
    void onComplete();
    /// Swaps the held segment with the one that it lies on. Without one it stays where it is.
    void onRelease();

private:
    struct Segment {
        Ref<Object> object;
        Vec2 home;
    };

    void onStart() override;
    void onFrame() override;

    void forgetDeleted();
    void pickUp();
    void drag();
    void letGo();

    std::vector<Segment> segs;
    Ref<Object> segSelected;
    Vec3 posSelected{0};
    Vec2 lastTouchPos{0};
    bool complete = false;
};

/// Reports, once, that all parts with its key have come near it.
class ObjectPart final : public ObjBase {
public:
    /// Cleared when it is sent. A part without one is only watched by others.
    std::string okMessage;
    std::string partKey = "PART-KEY";
    /// How far off the others may be, in x and in y; below 0 for any distance.
    Vec2 okDXY{0};

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Ref<Object>> parts;
};

/// Spins its object's rigid body while it is touched.
class ObjectRigid final : public TouchObject {
public:
    /// The least seconds between two pushes.
    float delayAnimation = 0;

    void describe(Fields& fields) override;

private:
    void onTouchAction() override;
    void Update_This() override;

    float dTime = 0;
};
