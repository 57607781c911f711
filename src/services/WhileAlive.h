#pragma once

#include <functional>

#include "platform/base/Guard.h"

/// The same callback, guarded, and silent once `owner` is gone.
template <class... Args>
std::function<void(Args...)> whileAlive(const Tracked& owner, std::function<void(Args...)> callback) {
    return [kept = Ref<const Tracked>(owner), callback = std::move(callback)](Args... args) {
        if (kept) guarded(*kept, [&] { callback(args...); });
    };
}
