#pragma once

#include <exception>

#include "platform/base/Ref.h"

/// Logs what went wrong in code of `owner`. Damaged content also ends the program.
void reportFailure(const Tracked& owner, const std::exception& failure);

/// Runs game code for `owner`. An exception is logged with the owner's path, and the frame goes on.
template <class Step>
void guarded(const Tracked& owner, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        reportFailure(owner, failure);
    }
}
