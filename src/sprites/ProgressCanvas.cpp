/*
 * Draws a count on the canvas as a ring or a bar, skipping parts that are not set. The ring is
 * drawn through Redraw, where a stored text wins over the number. On the bar, Init and Set lead
 * into SetCount, which caps the value and then updates the text, marks, pointer and fill.
 * Positions and fill are shares of valMax, so the maximum has to be stored before values or marks
 * are set.
 */
#include "sprites/ProgressCanvas.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

struct RingState {
    Ref<ProgressBarRing> instance;
};

}  // namespace

Ref<ProgressBarRing>& ProgressBarRing::Instance() {
    return engine().state<RingState>().instance;
}

void ProgressBarRing::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("filler", filler);
    fields.add("textCounter", textCounter);
    fields.add("textScale", textScale);
    fields.add("stars", stars);
    fields.add("dot", dot);
    fields.add("dotSilverColor", dotSilverColor);
    fields.add("dotGoldenColor", dotGoldenColor);
}

void ProgressBarRing::Redraw(float count, bool inverted) {
    if (filler) filler->fillAmount = shareOf(count, inverted);
    if (textCounter) textCounter->text = strCount ? *strCount : fmt::format("{}", count);
}

// Without a text the counter keeps what it shows until the next Redraw writes the number. An empty
// text still counts as set: it blanks the counter and hides textScale.
void ProgressBarRing::SetCount(std::optional<std::string> text) {
    strCount = std::move(text);
    if (strCount && textCounter) textCounter->text = *strCount;
    if (textScale) textScale->object().setActive(strCount && !strCount->empty());
}

// A count of 2 shows the first two stars and the silver dot, but not the golden one. Until SetDots
// has made the dots, only the stars react.
void ProgressBarRing::SetStars(int count) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (stars[i]) stars[i]->setActive(i < count);
    }
    if (dotSilver) dotSilver->object().setActive(count > 1);
    if (dotGolden) dotGolden->object().setActive(count > 2);
}

void ProgressBarRing::SetDots(float cooperVal, float silverVal, float goldVal) {
    if (!dot) return;
    if (!dotGolden) {
        dotSilver = dot;
        dotGolden = dot->object().clone(dot->object().parent()).get<Image>();
        dotGolden->object().setLocalScale(Vec3(1));
        dotGolden->color = dotGoldenColor;
        dotSilver->color = dotSilverColor;
        // Measured once, before place moves anything, because the silver dot is the original dot
        // itself.
        dotRadius = length(dot->object().localPosition());
    }
    const auto place = [&](Image& mark, float value) {
        // A value of 15 with a cooperVal of 60 gives 90 - 90 = 0 degrees, a quarter turn from the
        // top.
        mark.object().setLocalPosition({dotRadius * directionOf(90 - 360 * divideOr(value, cooperVal)), 0});
    };
    place(*dotSilver, silverVal);
    place(*dotGolden, goldVal);
}

void ProgressBarUI::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("progress", progress);
    fields.add("textProgress", textProgress);
    fields.add("stars", stars);
    fields.add("pointer", pointer);
}

void ProgressBarUI::Init(int newMaxCount, float count) {
    Log::debug("Init maxCount={} count={}", newMaxCount, count);
    Set(count, newMaxCount);
}

void ProgressBarUI::Set(float value, float valueMax) {
    Log::debug("Set val={} valMax={}", value, valueMax);
    valMax = valueMax;
    SetCount(value);
}

// The marks compare the uncapped value, while pointer and fill use the capped one: 50 of 40 shows
// 100%, yet lights a mark set at 45. There is no lower cap, so a negative value puts the pointer
// left of the bar.
void ProgressBarUI::SetCount(float value) {
    val = std::min(valMax, value);
    if (textProgress) textProgress->text = fmt::format("{}%", roundToInt(100 * filledBy(value)));
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->setActive(i < stars_vals.size() && value >= stars_vals[i]);
    }
    SetPointer(val);
    Redraw(val, invertedScale);
}

// Draws val, not the count passed in: 30 of 40 fills 0.75, or 0.25 when inverted. A valMax of 0
// leaves the fill as it was.
void ProgressBarUI::Redraw(float, bool inverted) {
    if (progress && valMax != 0) progress->fillAmount = inverted ? 1 - filledBy(val) : filledBy(val);
}

// Only places the marks, by the valMax of this moment; the next SetCount shows or hides them.
void ProgressBarUI::SetStars(float val_cooper, float val_silver, float val_golden) {
    stars_vals = {val_cooper, val_silver, val_golden};
    for (size_t i = 0; i < std::min(stars.size(), stars_vals.size()); ++i)
        placeAlong(stars[i], stars_vals[i]);
}

void ProgressBarUI::SetStars(float val_cooper, float val_silver, float val_golden, float valueMax) {
    valMax = valueMax;
    SetStars(val_cooper, val_silver, val_golden);
}

float ProgressBarUI::filledBy(float value) const {
    return std::clamp(divideOr(value, valMax), 0.0f, 1.0f);
}

void ProgressBarUI::placeAlong(Ref<Object> mark, float value) const {
    if (!mark || !progress) return;
    const Rect bar = progress->rectTransform().rect();
    mark->setLocalXY({bar.x + divideOr(value, valMax) * bar.width, mark->localXY().y});
}
