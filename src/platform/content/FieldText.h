#pragma once

// How the plain values of fields are written in XML. Each `parseText` throws `BadValue` with what it
// expected.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Math.h"

/// A text that doesn't parse, or names something that isn't there.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
    BadValue(std::string_view expected, std::string_view found);
};

void parseText(std::string_view text, std::string& value);
void parseText(std::string_view text, bool& value);
void parseText(std::string_view text, int& value);
void parseText(std::string_view text, unsigned& value);
void parseText(std::string_view text, int64_t& value);
void parseText(std::string_view text, float& value);
void parseText(std::string_view text, double& value);
void parseText(std::string_view text, Vec2& value);
/// z may be left out, and is 0 then.
void parseText(std::string_view text, Vec3& value);
void parseText(std::string_view text, Rect& value);
void parseText(std::string_view text, Color& value);

/// From `fewest` to `most` numbers with white space between them.
std::vector<float> parseNumbers(std::string_view text, size_t fewest, size_t most);
/// "z" or "x y z", in degrees.
Vec3 parseAngles(std::string_view text);
/// "s", "x y" or "x y z".
Vec3 parseScale(std::string_view text);

std::string formatText(const std::string& value);
std::string formatText(bool value);
std::string formatText(int value);
std::string formatText(unsigned value);
std::string formatText(int64_t value);
std::string formatText(float value);
std::string formatText(double value);

/// An enumeration becomes a field by listing its members beside it (as a `friend` inside a class):
///
///     inline EnumNames<Side> enumNames(Side) { return {{"Left", Side::Left}, {"Right", Side::Right}}; }
template <class Enum>
using EnumNames = std::vector<std::pair<std::string_view, Enum>>;

template <class Enum>
requires std::is_enum_v<Enum>
void parseText(std::string_view text, Enum& value) {
    std::string choices;
    for (const auto& [name, member] : enumNames(Enum{})) {
        if (name == text) {
            value = member;
            return;
        }
        choices.append(choices.empty() ? "one of " : ", ").append(name);
    }
    throw BadValue(choices, text);
}

template <class Enum>
requires std::is_enum_v<Enum> std::string formatText(Enum value) {
    for (const auto& [name, member] : enumNames(Enum{})) {
        if (member == value) return std::string(name);
    }
    throw BadValue("a named member of the enumeration", formatText(static_cast<int>(value)));
}
