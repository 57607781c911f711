/*
 * Moves the running tweens on: the time passed becomes a share of the duration, easing bends it,
 * and the entry's function shows the result. `byObject` mirrors the ids in `entries`, so that
 * replacing, pausing or stopping needn't search all tweens.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"

std::vector<Ref<Object>> Tweens::objects() const {
    std::vector<Ref<Object>> all;
    for (const Entry& entry : entries.live()) all.push_back(entry.object);
    return all;
}

void Tweens::step() {
    // What a completion starts waits for the next step, so a chain of instant tweens can't hang the frame.
    entries.walk(advance);
}

Tween Tweens::start(Object& object, Kind kind, float seconds, Show show) {
    if (!std::isfinite(seconds)) {
        Log::error("{}: a tween's duration is no finite number", object.path());
        seconds = 0;
    }
    // Must come before the new entry is added, or the new tween would end itself.
    forEach(object, Object::Reach::ThisObject, [kind](Entry& entry) {
        if (entry.kind == kind) entry.object = nullptr;
    });
    Tween tween;
    tween.id = entries.add({0, object, object.id(), kind, seconds, std::move(show), now()}).id;
    byObject.emplace(object.id(), tween.id);
    return tween;
}

Tweens::Entry* Tweens::find(const Tween& tween) {
    return entries.find(tween.id);
}

void Tweens::forEach(Object& object, Object::Reach reach, const std::function<void(Entry&)>& visit) {
    const auto visitOwn = [&](Object& one) {
        for (auto [each, end] = byObject.equal_range(one.id()); each != end; ++each) {
            if (Entry* entry = entries.find(each->second)) visit(*entry);
        }
    };
    reach == Object::Reach::WholeTree ? object.forTree(visitOwn) : visitOwn(object);
}

void Tweens::advance(Entry& entry) {
    // `lastStep` moves on even while paused, so that resuming doesn't jump ahead by the time spent
    // paused.
    const double passed = now() - std::exchange(entry.lastStep, now());
    if (entry.paused) return;
    entry.elapsed += passed;

    // A duration of 0 or less is over at its first step.
    const float time = entry.duration > 0 ? static_cast<float>(entry.elapsed / entry.duration) : 1;
    entry.show(*entry.object, entry.endless ? time : eased(entry.ease, time));
    if (entry.endless || time < 1) return;

    // Ended before the completion runs, which may start another tween on the same object.
    entry.object = nullptr;
    if (entry.owner && entry.completion) guarded(*entry.owner, entry.completion);
}

void Tweens::Unindex::operator()(const Entry& ended) const {
    const auto [begin, end] = byObject.equal_range(ended.objectId);
    // Other tweens of the object share this key, so the id picks the one pair to erase.
    byObject.erase(std::find_if(begin, end, [&](const auto& each) { return each.second == ended.id; }));
}

Tweens& tweens() {
    return engine().state<Tweens>();
}
