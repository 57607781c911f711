#pragma once

#include <stdexcept>

/// Damaged content. Its text names the file and line and says what was expected. When one reaches the engine,
/// it is logged and the program ends.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
