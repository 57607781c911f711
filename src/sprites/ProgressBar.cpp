/*
 * Keeps a count and draws it as a row of cloned items. The start step finds the two prototypes and
 * makes the bar ready; later changes of the count then rebuild the row through `Redraw`. A gradual
 * addition is worked off frame by frame. Crossed items are skipped by every redraw, so they stay
 * until the crosses are removed.
 */
#include "sprites/ProgressBar.h"

#include <algorithm>

#include "core/PUBLIC.h"
#include "platform/Engine.h"
#include "sprites/ResourceManager.h"

namespace {

constexpr Vec3 CROSS_POSITION{0, 0, -0.5f};
constexpr float COUNT_TOLERANCE = 0.01f;

void deleteAll(std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& each : objects) ObjBase::Delete(each);
    objects.clear();
}

}  // namespace

void ProgressBar::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("align", align);
    fields.add("maxCount", maxCount);
    fields.add("invertedScale", invertedScale);
}

void ProgressBar::onStart() {
    for (const Ref<Object>& child : object().children()) {
        if (contains(child->name, "-off")) protoOff = child;
        if (contains(child->name, "-on")) protoOn = child;
    }
    if (protoOn && protoOff) {
        // The absolute value makes the step positive whichever prototype stands first. The
        // prototypes are then hidden, as they serve only as patterns.
        dv = abs(protoOn->localPosition() - protoOff->localPosition());
        protoOn->setActive(false);
        protoOff->setActive(false);
    }
    becomeReady();
}

void ProgressBar::becomeReady() {
    // The count starts at -1, so a bar that was told nothing draws all its items off, or all on if
    // inverted.
    if (maxCount > 0) Redraw(GetCount(), invertedScale);
    ready = true;
}

void ProgressBar::onFrame() {
    if (addCountSumm == 0) return;
    const double timeLeft = stopCountTime - lastCountTime;
    // The share is of the time still left, which keeps the pace even. For 10 over 1 second, the
    // frame at 0.25 adds a quarter of 10, and the one at 0.5 a third of the remaining 7.5: 2.5
    // each time. Once the time is up, the share is 1 and the rest is added whole, so a duration of
    // 0 never divides.
    const double share = now() < stopCountTime ? (now() - lastCountTime) / timeLeft : 1;
    const float step = static_cast<float>(share) * addCountSumm;
    addCountSumm -= step;
    currCount += step;
    // The steps' rounding errors must not leave the last item off.
    const auto whole = static_cast<float>(GetCount());
    if (addCountSumm == 0 && std::abs(currCount - whole) < COUNT_TOLERANCE) currCount = whole;
    lastCountTime = now();
    Redraw();
}

void ProgressBar::Init(int newMaxCount, float count) {
    if (newMaxCount > 0) {
        // Another maximum changes the places of the row, so old items and crosses go. With the
        // same maximum, the crosses stay.
        if (maxCount > 0 && maxCount != newMaxCount) Clear();
        maxCount = newMaxCount;
        currCount = count;
    }
    if (ready) Redraw(count, invertedScale);
}

void ProgressBar::SetCount(float count) {
    if (count == currCount) return;
    currCount = count;
    if (ready) Redraw(GetCount(), invertedScale);
}

void ProgressBar::AddCount(Ref<Object>) {
    // A count still at its initial -1 is raised to 0 first, so the first addition gives 1.
    SetCount(std::max(currCount, 0.0f) + 1);
}

void ProgressBar::AddCount(int countSumm, float dtime) {
    // This replaces what is left of an earlier addition.
    addCountSumm = countSumm;
    lastCountTime = now();
    stopCountTime = now() + dtime;
}

void ProgressBar::DecCount() {
    SetCount(std::max(0, GetCount() - 1));
}

void ProgressBar::SetCross(int n) {
    if (n < 0 || isCrossed(n)) return;
    if (n >= std::ssize(itemsCrossed)) itemsCrossed.resize(n + 1);
    if (n < std::ssize(items) && items[n]) {
        Object& cross = ResourceManager::createSprite(PUBLIC::INTERFACE_MAT, "cross-red.png");
        cross.setParentKeepingLocal(items[n]);
        cross.setLocalPosition(CROSS_POSITION);
        itemsCrossed[n] = cross;
    } else {
        // The empty object marks the place as crossed, which makes `Redraw` pass over it.
        itemsCrossed[n] = Object::create("CROSS-GHOST", object());
    }
}

void ProgressBar::Reset() {
    deleteAll(itemsCrossed);
    currCount = 0;
    if (ready) Redraw();
}

void ProgressBar::Clear() {
    // Crosses hang below their items, so they are deleted first.
    deleteAll(itemsCrossed);
    deleteAll(items);
}

void ProgressBar::Redraw(float count, bool inverted) {
    if (!protoOn || !protoOff) return;
    dv = getDV();
    if (std::ssize(items) < maxCount) items.resize(maxCount);
    for (int n = 0; n < maxCount; ++n) {
        if (isCrossed(n)) continue;
        // The item is replaced even if its state is the same.
        Delete(items[n]);
        Object& item = (isOn(n, count, inverted) ? protoOn : protoOff)->clone(object());
        item.setLocalPosition(placeOf(n) * dv);
        // The clone comes from a hidden prototype, so it has to be switched on.
        item.setActive(true);
        RedrawSprite(item);
        items[n] = item;
    }
}

// With 4 items, CENTER gives -1.5, -0.5, 0.5 and 1.5, while RIGHT gives 3 down to 0, so that the
// last item lies at the bar's position.
float ProgressBar::placeOf(int n) const {
    if (align == Align::LEFT) return n;
    if (align == Align::RIGHT) return maxCount - 1 - n;
    return n - (maxCount - 1) / 2.0f;
}

bool ProgressBar::isCrossed(int n) const {
    return n >= 0 && n < std::ssize(itemsCrossed) && itemsCrossed[n];
}

// A count of 2 out of 8 gives 0.25, or 0.75 inverted. Without a maximum the share is 0 before
// inverting.
float ProgressBar::shareOf(float count, bool inverted) const {
    const float share = maxCount > 0 ? std::clamp(count / maxCount, 0.0f, 1.0f) : 0;
    return inverted ? 1 - share : share;
}
