#pragma once

// The progress indicators that move, stretch or cut one thing in the scene.

#include <string>
#include <string_view>

#include "sprites/ProgressBar.h"

class ObjectText;

/// A dial. Its angles are degrees clockwise.
class ProgressBarAnalog final : public ProgressBar {
public:
    float angleMin = -45;
    float angleMax = 45;
    std::string arrowName = "arrow";

    void describe(Fields& fields) override;

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    Ref<Object> arrow;
};

/// A circle that is cut away as the count rises, and the count as a text. Either may be left out.
class ProgressBarCircle final : public ProgressBar {
public:
    std::string circleName = "circle";
    std::string txtName = "txt";

    void describe(Fields& fields) override;

    using ProgressBar::Init;
    using ProgressBar::Redraw;
    using ProgressBar::SetCount;
    void Redraw(float count, bool inverted) override;
    /// These show `strCount` in place of the number.
    void Init(int maxCount, int count, std::string_view strCount);
    void SetCount(int count, std::string_view strCount);

private:
    void onCreate() override;
    void onStart() override {}

    void draw(float count, bool inverted, std::string_view text);

    Ref<Object> circle;
    Ref<ObjectText> txt;
};

/// Moves its first child along a scale whose middle is the bar's position.
class ProgressBarSlider final : public ProgressBar {
public:
    float scaleWidth = 100;

    void describe(Fields& fields) override;

    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    void onCreate() override { pointer = object().child(0); }

    Ref<Object> pointer;
};

/// Stretches its first child along x, up to the scale that the scene gave it.
class ProgressBarSliderLine final : public ProgressBar {
public:
    using ProgressBar::Redraw;
    void Redraw(float count, bool inverted) override;

private:
    void onCreate() override;

    Ref<Object> filler;
    Vec3 scaleBase{1};
};
