#pragma once

#include <string>

/// The baked content that belongs to the running program: `content` beside its build folder, wherever the
/// program was started from.
std::string bakedFolder();
