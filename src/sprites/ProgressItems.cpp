/*
 * Counts in whole objects: a row with even spacing, children that turn opaque, a stack of copies,
 * or tagged objects switched on and off. The row only supplies its spacing. The assembled bar and
 * the collector work on their own children and take maxCount from the number of items, whereas the
 * tag bar searches the scene and scales the count to however many objects it finds.
 */
#include "sprites/ProgressItems.h"

#include "core/PUBLIC.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float UNCOUNTED_ALPHA = 0.3f;
/// Each thing on a stack lies this much nearer than the one before.
constexpr float STACK_DEPTH_STEP = 0.1f;

}  // namespace

// Falls back to dv unless both prototypes and a positive maximum are there. The distance is
// measured once, with zero meaning not yet measured; 300 units and a maximum of 10 give steps of
// 30.
Vec3 ProgressTimer::getDV() {
    if (!protoOn || !protoOff || maxCount <= 0) return dv;
    if (protoDV == Vec2(0)) protoDV.x = distance(protoOn->localPosition(), protoOff->localPosition());
    return {protoDV.x / maxCount, 0, 0};
}

void ProgressBarAssembled::onStart() {
    items = object().children();
    PUBLIC::SortByIndex(items);
    maxCount = static_cast<int>(items.size());
    becomeReady();
}

void ProgressBarAssembled::Redraw(float count, bool inverted) {
    for (int n = 0; n < std::ssize(items); ++n) {
        if (items[n] && !isCrossed(n)) SetAlpha(*items[n], isOn(n, count, inverted) ? 1 : UNCOUNTED_ALPHA);
    }
}

void ProgressBarCollector::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("dY", dY);
}

void ProgressBarCollector::onStart() {
    Reset();
    becomeReady();
}

// A crossed number is ignored altogether. A null object raises the count but adds no copy and
// leaves maxCount alone.
void ProgressBarCollector::AddCount(Ref<Object> obj) {
    const int n = GetCount() + 1;
    Log::debug("AddCount name={} n={}", object().name, n);
    if (isCrossed(n)) return;
    currCount += 1;
    if (!obj) return;

    Object& copy = obj->clone(object().position(), object().rotation(), object());
    copy.setActive(true);
    RedrawSprite(copy);
    SetAlpha(copy, 1);
    // The size is read before the copy is appended, so the first lies at 0 and, with a dY of 30,
    // the third at y = 60 and z = -0.2.
    copy.setLocalPosition(Vec3(0, dY, -STACK_DEPTH_STEP) * static_cast<float>(items.size()));
    items.emplace_back(copy);
    maxCount = static_cast<int>(items.size());
    Log::debug("AddCount ProgressBarCollector: {} maxCount={}", object().name, maxCount);
}

void ProgressBarCollector::Reset() {
    Clear();
    for (const Ref<Object>& child : object().children()) Delete(child);
    currCount = 0;
}

void ProgressBarTags::describe(Fields& fields) {
    ProgressBar::describe(fields);
    fields.add("itemsTag", itemsTag);
    fields.add("random", random);
    fields.add("countCross", countCross);
}

void ProgressBarTags::findItems() {
    items = scene().findAllWithTag(itemsTag);
    if (random) {
        // Swapping changes the order without losing or doubling an item.
        for (Ref<Object>& item : items) std::swap(item, dice().pick(items));
    } else {
        PUBLIC::SortByIndex(items);
    }
}

void ProgressBarTags::Redraw(float count, bool) {
    // The search is repeated while nothing is found; after that the same list is kept.
    if (items.empty()) findItems();
    // With 10 items, a maximum of 20, a count of 5 and one cross, (5 - 1) * 10 / 20 shows 2 items.
    // A partly earned item stays hidden.
    const float shown = std::floor(divideOr((count - countCross) * items.size(), maxCount));
    for (int n = 0; n < std::ssize(items); ++n) {
        if (items[n]) items[n]->setActive(n < shown);
    }
}
