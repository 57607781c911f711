#pragma once

#include <functional>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

/// Changes something about an object smoothly, from what it is at the call:
///
///     Tween::moveLocalTo(object(), base, 0.3f).ease(Ease::Linear).then(*this, [this] { onCompleteMove(); });
///
/// - A new tween replaces a running one of its kind on that object, which then never completes. World and
///   local moves are one kind.
/// - A tween ends exactly on its target, and never inside the call that starts it, whatever its duration.
/// - It ends with its object, without completing. It goes on while the object is inactive.
///
/// A `Tween` is only a handle: dropping it ends nothing, and using it after the end does nothing.
class Tween {
public:
    static Tween moveTo(Object& object, Vec3 worldPosition, float seconds);
    static Tween moveLocalTo(Object& object, Vec3 localPosition, float seconds);
    static Tween scaleTo(Object& object, Vec3 localScale, float seconds);
    /// About the object's own z axis, by any number of degrees.
    static Tween turnBy(Object& object, float degrees, float seconds);
    /// An even turn, by that much in every `seconds`, until it is stopped or replaced. It never completes.
    static Tween spin(Object& object, float degrees, float seconds);
    /// Every renderer and canvas graphic of the object and its descendants, each from its own alpha.
    static Tween fadeTo(Object& object, float alpha, float seconds);
    /// The volume of the object's `AudioSource`.
    static Tween volumeTo(Object& object, float volume, float seconds);

    // These act on the tweens that there are now. One that is started later runs.
    static void pause(Object& object, Object::Reach reach = Object::Reach::ThisObject);
    static void resume(Object& object, Object::Reach reach = Object::Reach::ThisObject);
    /// Leaves everything where it is, and calls no completion.
    static void stop(Object& object, Object::Reach reach = Object::Reach::ThisObject);

    /// Exponential out unless this is called.
    Tween ease(Ease ease) const;
    /// Calls `completion` at the end, unless `owner` is gone by then.
    Tween then(const Tracked& owner, std::function<void()> completion) const;
    /// Not yet completed, replaced or stopped.
    bool pending() const;

private:
    friend class Tweens;

    uint64_t id = 0;
};
