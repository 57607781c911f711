#pragma once

#include <functional>
#include <utility>

/// Skips an empty callback. Takes a copy, because a callback may replace itself.
template <class Signature, class... Args>
void callIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}
