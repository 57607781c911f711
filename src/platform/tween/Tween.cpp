/*
 * Turns requests to animate an object into entries of the shared `Tweens`. A starter hands over a
 * function that shows the value at a given share of the way, and the step calls it later. The
 * handle that comes back holds an id, so chained calls look the entry up again and change nothing
 * once it has ended.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/render/Fade.h"
#include "platform/tween/Tweens.h"

namespace {

/// Exact at both ends, and along an axis that doesn't change.
Vec3 between(Vec3 from, Vec3 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.z, to.z, share)};
}

auto sliding(void (Object::*set)(Vec3), Vec3 from, Vec3 to) {
    return [=](Object& object, float share) { (object.*set)(between(from, to, share)); };
}

}  // namespace

Tween Tween::moveTo(Object& object, Vec3 worldPosition, float seconds) {
    return tweens().start(object, Tweens::Kind::Move, seconds,
                          sliding(&Object::setPosition, object.position(), worldPosition));
}

Tween Tween::moveLocalTo(Object& object, Vec3 localPosition, float seconds) {
    return tweens().start(object, Tweens::Kind::Move, seconds,
                          sliding(&Object::setLocalPosition, object.localPosition(), localPosition));
}

Tween Tween::scaleTo(Object& object, Vec3 localScale, float seconds) {
    return tweens().start(object, Tweens::Kind::Scale, seconds,
                          sliding(&Object::setLocalScale, object.localScale(), localScale));
}

// Each step turns from the rotation at the start, not from the last one, so rounding errors don't
// add up: of 720 degrees, a share of 0.25 is 180.
Tween Tween::turnBy(Object& object, float degrees, float seconds) {
    const auto show = [from = object.localRotation(), degrees](Object& turned, float share) {
        turned.setLocalRotation(from * turnAbout(Z_AXIS, wrapAngle(degrees * share)));
    };
    return tweens().start(object, Tweens::Kind::Turn, seconds, show);
}

Tween Tween::spin(Object& object, float degrees, float seconds) {
    const Tween turn = turnBy(object, degrees, seconds);
    // The entry hasn't been stepped yet, so its share is uneased from the first step on.
    if (Tweens::Entry* entry = tweens().find(turn)) entry->endless = true;
    return turn;
}

Tween Tween::fadeTo(Object& object, float alpha, float seconds) {
    // Each step covers its part of the way that is left, so what joins the tree meanwhile fades too.
    const auto show = [alpha, covered = 0.0f](Object& faded, float share) mutable {
        // With shares of 0.5 and then 0.75, the second step covers 0.25 / 0.5, half of what is
        // left. A share of 1 covers all the rest.
        fadeTree(faded, alpha, divideOr(share - covered, 1 - covered, 1));
        covered = share;
    };
    return tweens().start(object, Tweens::Kind::Fade, seconds, show);
}

Tween Tween::volumeTo(Object& object, float volume, float seconds) {
    const Ref<AudioSource> source = object.get<AudioSource>();
    // Without a source the tween still runs its time and completes, but sets nothing.
    const auto show = [source, from = source ? source->volume() : 0, volume](Object&, float share) {
        if (source) source->setVolume(std::lerp(from, volume, share));
    };
    return tweens().start(object, Tweens::Kind::Volume, seconds, show);
}

void Tween::pause(Object& object, Object::Reach reach) {
    tweens().forEach(object, reach, [](Tweens::Entry& entry) { entry.paused = true; });
}

void Tween::resume(Object& object, Object::Reach reach) {
    tweens().forEach(object, reach, [](Tweens::Entry& entry) { entry.paused = false; });
}

void Tween::stop(Object& object, Object::Reach reach) {
    // Without its object the entry is no longer live, so the completion isn't reached.
    tweens().forEach(object, reach, [](Tweens::Entry& entry) { entry.object = nullptr; });
}

Tween Tween::ease(Ease ease) const {
    if (Tweens::Entry* entry = tweens().find(*this)) entry->ease = ease;
    return *this;
}

Tween Tween::then(const Tracked& owner, std::function<void()> completion) const {
    // A second call replaces the first completion. Once the tween has ended nothing is stored, so
    // the completion is never called.
    if (Tweens::Entry* entry = tweens().find(*this)) {
        entry->owner = owner;
        entry->completion = std::move(completion);
    }
    return *this;
}

bool Tween::pending() const {
    return tweens().find(*this) != nullptr;
}
