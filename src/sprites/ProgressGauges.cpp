/*
 * Shows a count by turning, cutting, moving or stretching an object of the scene. The dial looks
 * for its arrow when it is drawn, while the others find their parts in onCreate; a part that is
 * not found is skipped. On the circle, both the number and a caller's text end in draw, which sets
 * the cutoff and the label.
 */
#include "sprites/ProgressGauges.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "sprites/ObjectText.h"

namespace {

/// Below this the clear pixels around the circle would show.
constexpr float LEAST_CUTOFF = 0.02f;

}  // namespace

void ProgressBarAnalog::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("angleMin", angleMin);
    fields.add("angleMax", angleMax);
    fields.add("arrowName", arrowName);
}

void ProgressBarAnalog::Redraw(float count, bool) {
    if (!arrow) arrow = findWithNameDeep(arrowName);
    // Negated because the two limits count clockwise: from -45 to 45, a share of 0.75 is 22.5, set
    // as -22.5.
    if (arrow) arrow->setLocalAngle(-std::lerp(angleMin, angleMax, shareOf(count)));
}

void ProgressBarCircle::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("circleName", circleName);
    fields.add("txtName", txtName);
}

void ProgressBarCircle::onCreate() {
    circle = findWithNameDeep(circleName);
    if (const Ref<Object> label = findWithNameDeep(txtName)) txt = label->get<ObjectText>();
    ready = true;
    if (currCount >= 0) Redraw();  // it was set while the object was inactive
}

// A maximum of 0 or less keeps the present one. It is stored first because the drawing divides by
// it.
void ProgressBarCircle::Init(int newMaxCount, int count, std::string_view strCount) {
    if (newMaxCount > 0) maxCount = newMaxCount;
    SetCount(count, strCount);
}

// Goes straight to draw, since Redraw would write the number as the text. A later Redraw does put
// the number back.
void ProgressBarCircle::SetCount(int count, std::string_view strCount) {
    currCount = count;
    draw(currCount, invertedScale, strCount);
}

void ProgressBarCircle::Redraw(float count, bool inverted) {
    Log::debug("--- {}", count);
    draw(count, inverted, fmt::format("{}", count));
}

void ProgressBarCircle::draw(float count, bool inverted, std::string_view text) {
    if (const Ref<Renderer> renderer = circle ? circle->get<Renderer>() : nullptr) {
        // Rounded to a whole step before the division: 3 of 10 cuts at 0.3, or at 0.7 when
        // inverted.
        const int cut = roundToInt(inverted ? maxCount - count : count);
        renderer->cutoff = std::max(LEAST_CUTOFF, divideOr(cut, maxCount));
    }
    if (txt) {
        txt->setTextAll(text);
        txt->redraw();
    }
}

void ProgressBarSlider::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("scaleWidth", scaleWidth);
}

void ProgressBarSlider::Redraw(float count, bool) {
    // With a width of 100, 75 of 100 lands at x = 25 and half the maximum at 0.
    if (pointer) pointer->setLocalXY({scaleWidth * (divideOr(count, maxCount) - 0.5f), pointer->localXY().y});
}

void ProgressBarSliderLine::onCreate() {
    currCount = std::max(currCount, 0.0f);
    filler = object().child(0);
    // Kept so that Redraw can scale from the original; scaling the current value would shrink the
    // child further with each drawing.
    if (filler) scaleBase = filler->localScale();
}

void ProgressBarSliderLine::Redraw(float count, bool inverted) {
    currCount = count;
    if (filler) filler->setLocalScale(scaleBase * Vec3(shareOf(count, inverted), 1, 1));
}
