#pragma once

#include <string>
#include <vector>

/// Runs a program from the PATH, without a shell, and returns what it printed.
/// Throws a BakeError holding that text unless it succeeds.
std::string runProgram(std::vector<std::string> command);
