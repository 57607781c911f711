#pragma once

#include <vector>

#include "playtest/Child.h"

/// With the finger down, moves it a little at a time until the dotted trace runs through `goal`, and lets go.
/// `gain` is the finger's move for each unit that the trace is off: negative where the trace moves against
/// it.
void aimAndLetGo(Child& child, const std::vector<Ref<Object>>& dots, Vec2 goal, float gain);
