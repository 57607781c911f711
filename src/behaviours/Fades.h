#pragma once

#include <string>
#include <string_view>

#include "sprites/TouchObject.h"

/// A fade between two alphas, one way or there and back.
class AlphaSwing : public TouchObject {
public:
    bool startOnAwake = false;
    bool loop = false;
    /// The seconds of one way.
    float fadeTime = 1;
    std::string messageToStart;
    float alphaMin = 0;
    float alphaMax = 1;
    /// It begins at `alphaMin`.
    bool fadeUpFirst = false;
    bool oneWay = false;
    bool disableColliderOnTransparent = false;

    void describe(Fields& fields) override;

protected:
    bool started = false;
};

/// Fades along a sine, on a tap or on a message that acts as one. Every cycle begins at the curve's start.
class ObjectFade final : public AlphaSwing {
public:
    bool fadeChilds = true;
    /// Sent when a cycle ends at `alphaMin`, and at `alphaMax`.
    std::string messageFadeFinish;
    std::string messageRiseFinish;
    /// Neither a tap nor the message starts it.
    bool blockTapAction = false;
    bool randomStartPhase = false;

    void describe(Fields& fields) override;

    void Go();

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;
    void Update_This() override;

    float cycleTime() const { return oneWay ? fadeTime : 2 * fadeTime; }
    void endCycle();
    void show(float alpha);

    double startPhaseTime = -1;
};

/// Fades evenly to the further of its two alphas, also while it is frozen. One of these that is below 0
/// stands for the alpha that the object has at the first start.
class ObjectFadeTween final : public AlphaSwing {
public:
    /// How often it goes there and back.
    int fadeCountMax = 1;
    /// The fade that is under way still runs to its end.
    std::string messageToStop;

    void describe(Fields& fields) override;

    void StartFade();

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;

    float currentAlpha() const;
    void fadeToFurtherEnd();
    /// Gives each topmost object that draws something a tween.
    void fade(Object& faded, float alpha);
    void fadeComplete();
    void stopFade();

    int waysDone = 0;
    double lastCompleteTime = -1;
};

/// Blinks on a tap, and ends at the alpha that it had at first.
class ObjectBlink final : public TouchObject {
public:
    std::string messageToStart;
    /// The seconds of a series, and the blinks in it.
    float blinkTime = 1;
    int blinkCount = 3;
    float alphaMin = 0;
    bool loop = false;
    bool ignoreTap = false;

    void describe(Fields& fields) override;

    void StartBlink();

private:
    void onStart() override { alphaMax = GetAlpha(); }
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;

    void fadeTo(float alpha);
    void onFadeComplete();

    float alphaMax = -1;
    int count = 0;
    bool started = false;
};

/// Switches the renderers and colliders of its object's tree off and on. The objects stay active, and so
/// still hear messages.
class ObjectHider final : public TouchObject {
public:
    /// The tap sound stands in for either.
    Asset<AudioClip> hideAudio;
    Asset<AudioClip> unhideAudio;
    bool hideOnAwake = false;
    std::string messageToSwitch;
    std::string messageToHide;
    std::string messageToUnhide;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;

    void show(bool shown);
    void showWithSound(bool shown);

    bool visible = true;
};
