#pragma once

// Animations that swap the picture of their object's `SpriteTextureMap2D`. A "cader" is one of their frames.

#include <string>
#include <vector>

#include "sprites/TouchObject.h"

/// What the two kinds share: a position that steps through a run, and the time that it stays at each.
class CaderRun : public TouchObject {
public:
    /// Acts like a tap.
    std::string startMessage;
    bool startOnAwake = false;
    /// Frame 3 is the picture `cadersName` + "3.png".
    std::string cadersName = "none";
    float caderDelay = 0.1f;
    /// For the top frame, which is the last unless another is named.
    float lastCaderDelay = 0.1f;
    bool frontAndBack = true;
    bool loop = false;
    /// For the first frame, when a loop comes back to it.
    float loopDelay = 0;
    /// Steps once for each tap, and never by itself.
    bool switchOnTap = false;

    void describe(Fields& fields) override;

    /// Starts from the beginning, unless it is playing.
    virtual void Play();
    bool isPlaying() const { return dir != 0; }

protected:
    struct Run {
        int first, last;
        int top;  ///< below 0 for the last
    };

    virtual Run run() const = 0;
    virtual void switchCader() = 0;

    void onStart() override;
    void Update_This() override;

    /// A step is these two: it moves on, and then turns, loops or stops if it has come to an end.
    void advance();
    /// True at the end of a one-way run.
    bool turnAtEnds();
    void show(int cader);

    int position = -1;
    int dir = 0;  ///< 1 forward, -1 back, 0 stopped

private:
    float currentDelay() const;

    double lastCaderTime = 0;
    bool isLoopDelay = false;
    std::string picture;  ///< kept so that a step allocates nothing
};

/// Steps through the frames from `firstCader` to `lastCader`. A one-way loop never shows the last.
class AnimatedSprite : public CaderRun {
public:
    /// Sent on the step after the one that ends a one-way run.
    std::string onLoopMessage;
    std::vector<std::string> messagesToStart;
    /// Shows the first frame and plays on.
    std::string messageToReset;
    /// These show the first frame and stop.
    std::string messageToStop;
    std::vector<std::string> messagesToStop;
    int firstCader = 1;
    int lastCader = 2;
    int topCader = -1;

    void describe(Fields& fields) override;

    int currCader() const { return position; }

protected:
    void onStart() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

private:
    Run run() const override { return {firstCader, lastCader, topCader}; }
    void switchCader() override;
    void rewind();

    bool goLoop = false;
};

/// Steps through a list of frame numbers.
class AnimatedSpriteCaders : public CaderRun {
public:
    std::vector<int> caders{1, 2, 1};
    int topIndex = -1;

    void describe(Fields& fields) override;

    void Play() override;
    int currIndex() const { return position; }

protected:
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

private:
    Run run() const override { return {0, static_cast<int>(caders.size()) - 1, topIndex}; }
    void switchCader() override;
};
