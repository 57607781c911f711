#pragma once

#include <memory>
#include <type_traits>

/// Gives a thing back to the C library that made it: with `Free(thing)`, or with `Free(&thing)` where the
/// library's function takes the pointer's address so that it can clear it too.
template <auto Free>
struct Release {
    template <class T>
    void operator()(T* thing) const {
        if constexpr (std::is_invocable_v<decltype(Free), T*>) {
            Free(thing);
        } else {
            Free(&thing);
        }
    }
};

/// Owns one thing that a C library made, and gives it back with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Release<Free>>;
