#pragma once

#include <string>
#include <string_view>

#include "platform/physics/Contact.h"
#include "sprites/TouchObject.h"

/// Swells and shrinks again on a tap. While it does, further taps send no tap message.
class ScalePulse : public TouchObject {
public:
    /// Acts as a tap.
    std::string startMessage;
    /// The seconds of one run, and the pulses in it.
    float scaleTime = 1;
    int number = 1;
    bool loop = false;

    void describe(Fields& fields) override;

    /// Begins a run, unless one is going on.
    void StartScale();
    /// Takes a run back to its beginning.
    void ResetScale();
    /// Ends a run, at the scale with which it began.
    void StopScale();

private:
    /// What the scale is multiplied by at the height of a pulse.
    virtual Vec3 peak() const = 0;
    /// Whether a pulse only swells, and the last one stays so.
    virtual bool isHalf() const { return false; }

    void onTapAction() override { StartScale(); }
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    void endRun();

    Vec3 startScale{0};
    double startTime = -1;
    bool onScale = false;
};

/// A pulse that is the same along all axes.
class ObjectScale final : public ScalePulse {
public:
    float scaleTo = 1.5f;
    bool startOnAwake = false;

    void describe(Fields& fields) override;

private:
    Vec3 peak() const override { return Vec3(scaleTo); }
    void onStart() override;
};

/// A pulse with a height of its own for x and for y.
class ObjectScaleXY final : public ScalePulse {
public:
    float scaleX = 1.5f;
    float scaleY = 1.5f;
    bool startFromAwake = false;
    /// It only swells, and stays so.
    bool half = false;

    void describe(Fields& fields) override;

private:
    Vec3 peak() const override { return {scaleX, scaleY, 1}; }
    bool isHalf() const override { return half; }
    void onStart() override;
};

/// Every tap multiplies the scale by `scaleTo`, smoothly.
class ObjectScaleTo final : public TouchObject {
public:
    /// Acts as a tap.
    std::string messageToStart;
    Vec3 scaleTo{1};
    float scaleTime = 1;

    void describe(Fields& fields) override;

private:
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;
};

/// Grows or shrinks evenly between two sizes: as a message says, or on a tap towards the further one.
class ObjectScaleUpDown final : public TouchObject {
public:
    Asset<AudioClip> audioScaleUp;
    Asset<AudioClip> audioScaleDown;
    Vec2 scaleMin{0};
    Vec2 scaleMax{1};
    /// The seconds for the whole way.
    float scaleTime = 1;
    bool startFromMin = false;
    std::string messageScaleUp;
    std::string messageScaleDown;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    int dir = 0;  ///< 1 while it grows, -1 while it shrinks
};

/// Passes from `scaleFrom` to `scaleTo` as its object nears the world point `posTo`, in x and y.
class ObjectScalePosition final : public ObjBase {
public:
    /// Its distance from `posTo` at the start step is where the change begins, for good.
    Vec3 posFrom{0};
    Vec3 posTo{1};
    Vec3 scaleFrom{0};
    Vec3 scaleTo{1};
    bool startFromCurrentPos = true;

    void describe(Fields& fields) override;

    /// Takes `posFrom` and `scaleFrom` from the object.
    void ResetFrom();

private:
    void onStart() override;
    void onFrame() override;

    float maxDist = -1;
};

/// Jumps to a larger size when it is hit or touched, and shrinks back. After a touch it never does so again.
class ObjectTarget final : public TouchObject, public ContactListener {
public:
    float enlargeScale = 1.5f;

    void describe(Fields& fields) override;

    void enlarge();

private:
    void onStart() override { startScale = object().localScale(); }
    void onTouchAction() override;
    void onCollisionEnter(const Contact& contact) override;
    void Update_This() override;

    Vec3 startScale{1};
    Vec3 myScale{0};
    bool isScaled = false;
    bool isTouched = false;
};
