#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"

std::vector<Ref<Object>> Tweens::objects() const {
    std::vector<Ref<Object>> all;
    for (const Entry& entry : entries) {
        if (entry.object) all.push_back(entry.object);
    }
    return all;
}

void Tweens::step() {
    // What a completion starts waits for the next step, so a chain of instant tweens can't hang the frame.
    auto next = entries.begin();
    for (size_t left = entries.size(); left > 0; --left, ++next) {
        if (next->object) advance(*next);
    }
    dropEnded();
}

Tween Tweens::start(Object& object, Kind kind, float seconds, Show show) {
    if (!std::isfinite(seconds)) {
        Log::error("{}: a tween's duration is no finite number", object.path());
        seconds = 0;
    }
    forEach(object, Object::Reach::ThisObject, [kind](Entry& entry) {
        if (entry.kind == kind) entry.object = nullptr;
    });
    Tween tween;
    tween.objectId = object.id();
    tween.id = ++lastId;
    entries.push_back({tween.id, object, object.id(), kind, seconds, std::move(show), now()});
    byObject.emplace(object.id(), &entries.back());
    return tween;
}

Tweens::Entry* Tweens::find(const Tween& tween) {
    for (auto [each, end] = byObject.equal_range(tween.objectId); each != end; ++each) {
        if (each->second->id == tween.id && each->second->object) return each->second;
    }
    return nullptr;
}

void Tweens::forEach(Object& object, Object::Reach reach, const std::function<void(Entry&)>& visit) {
    const auto visitOwn = [&](Object& one) {
        for (auto [each, end] = byObject.equal_range(one.id()); each != end; ++each) visit(*each->second);
    };
    reach == Object::Reach::WholeTree ? object.forTree(visitOwn) : visitOwn(object);
}

void Tweens::advance(Entry& entry) {
    const double passed = now() - std::exchange(entry.lastStep, now());
    if (entry.paused) return;
    entry.elapsed += passed;

    const float time = entry.duration > 0 ? static_cast<float>(entry.elapsed / entry.duration) : 1;
    entry.show(*entry.object, entry.endless ? time : eased(entry.ease, time));
    if (entry.endless || time < 1) return;

    entry.object = nullptr;
    if (entry.owner && entry.completion) guarded(*entry.owner, entry.completion);
}

void Tweens::dropEnded() {
    entries.remove_if([this](const Entry& entry) {
        if (entry.object) return false;
        const auto [begin, end] = byObject.equal_range(entry.objectId);
        byObject.erase(std::find_if(begin, end, [&](const auto& each) { return each.second == &entry; }));
        return true;
    });
}

Tweens& tweens() {
    return engine().state<Tweens>();
}
