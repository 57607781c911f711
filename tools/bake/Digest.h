#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A short name, fit for a file, that differs whenever one of the inputs does.
std::string digestOf(const std::vector<std::string_view>& inputs);
