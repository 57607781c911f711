#pragma once

// The progress indicators of a canvas. Any of their parts may be left out.

#include <optional>
#include <string>
#include <vector>

#include "sprites/ProgressBar.h"

class Image;
class Text;

/// The ring of the in-game interface: a round fill, a counter, the stars still to be had, and a dot where
/// each of the upper two is lost.
class ProgressBarRing final : public ProgressBar {
public:
    Ref<Image> filler;
    Ref<Text> textCounter;
    /// Shown only beside a counter text.
    Ref<Text> textScale;
    std::vector<Ref<Object>> stars;
    /// Its distance from its parent is the radius of both dots.
    Ref<Image> dot;
    Color dotSilverColor{1, 0.922f, 0.016f, 1};
    Color dotGoldenColor{1, 0, 0, 1};

    /// The one that was created last.
    static Ref<ProgressBarRing>& Instance();

    void describe(Fields& fields) override;

    using ProgressBar::Redraw;
    using ProgressBar::SetCount;
    void Redraw(float count, bool inverted) override;
    /// What the counter shows in place of the count.
    void SetCount(std::optional<std::string> text);
    void SetStars(int count);
    /// The dots go clockwise from the top, a whole turn for `cooperVal`.
    void SetDots(float cooperVal, float silverVal, float goldVal);

private:
    void onCreate() override { Instance() = this; }

    Ref<Image> dotSilver, dotGolden;
    float dotRadius = -1;
    std::optional<std::string> strCount;
};

/// A fill from left to right with its percentage, a pointer, and marks that show once they are passed.
class ProgressBarUI final : public ProgressBar {
public:
    Ref<Image> progress;
    Ref<Text> textProgress;
    std::vector<Ref<Object>> stars;
    Ref<Object> pointer;

    void describe(Fields& fields) override;

    using ProgressBar::Redraw;
    void Init(int maxCount, float count) override;
    void Set(float value, float valueMax);
    void SetCount(float value) override;
    void Redraw(float count, bool inverted) override;
    void Add(Ref<Object>) { SetCount(val + 1); }
    void SetPointer(float value) { placeAlong(pointer, value); }
    /// The values at which the three marks stand.
    void SetStars(float val_cooper, float val_silver, float val_golden);
    void SetStars(float val_cooper, float val_silver, float val_golden, float valueMax);

private:
    float filledBy(float value) const;
    void placeAlong(Ref<Object> mark, float value) const;

    float valMax = 0;
    float val = 0;
    std::vector<float> stars_vals;
};
