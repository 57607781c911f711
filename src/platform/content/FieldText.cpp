/*
 * Turns the text of fields into typed values, and values into text, with one overload per type.
 * Single numbers go through `readNumber`, and vectors, rectangles, angles and scales through
 * `parseNumbers`, which checks how many there are. Text that doesn't fit throws `BadValue`, which
 * names what was expected and quotes what was found.
 */
#include "platform/content/FieldText.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/Strings.h"

BadValue::BadValue(std::string_view expected, std::string_view found)
    : std::runtime_error(fmt::format("expected {}, found \"{}\"", expected, found)) {}

void parseText(std::string_view text, std::string& value) {
    value = text;
}

void parseText(std::string_view text, bool& value) {
    // White space around the word is fine, but "True" and "1" are refused.
    if (trim(text) != "true" && trim(text) != "false") throw BadValue("true or false", text);
    value = trim(text) == "true";
}

void parseText(std::string_view text, int& value) {
    // The whole text must be used up and fit the type: "1.5" and "3000000000" both throw.
    if (!readNumber(text, value)) throw BadValue("a whole number", text);
}

void parseText(std::string_view text, unsigned& value) {
    // For an unsigned type `from_chars` takes no minus sign, so "-1" is refused rather than
    // wrapped around.
    if (!readNumber(text, value)) throw BadValue("a whole number from 0 up", text);
}

void parseText(std::string_view text, int64_t& value) {
    if (!readNumber(text, value)) throw BadValue("a whole number", text);
}

void parseText(std::string_view text, float& value) {
    if (!readNumber(text, value)) throw BadValue("a number", text);
}

void parseText(std::string_view text, double& value) {
    if (!readNumber(text, value)) throw BadValue("a number", text);
}

void parseText(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = parseNumbers(text, 2, 2);
    value = {numbers[0], numbers[1]};
}

void parseText(std::string_view text, Vec3& value) {
    std::vector<float> numbers = parseNumbers(text, 2, 3);
    // With two numbers this adds a z of 0: "1 2" gives (1, 2, 0).
    numbers.resize(3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void parseText(std::string_view text, Rect& value) {
    const std::vector<float> numbers = parseNumbers(text, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void parseText(std::string_view text, Color& value) {
    uint32_t bits = 0;
    // Nine characters are the '#' and eight digits.
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) || !readNumber(text.substr(1), bits, 16)) {
        throw BadValue("a colour as #rrggbb or #rrggbbaa", text);
    }
    // Colours without alpha become opaque, so that both forms share one layout: #ff8000 turns into
    // ff8000ff, whose green is 0x80 / 255, about 0.5.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<float> parseNumbers(std::string_view text, size_t fewest, size_t most) {
    std::vector<float> numbers;
    bool valid = true;
    for (const std::string_view word : split(text, ' ')) {
        // Runs of blanks leave empty words, which are skipped. A tab between two numbers doesn't
        // separate them, so that word fails. One bad word makes the whole text invalid, whatever
        // follows.
        if (!trim(word).empty()) valid = readNumber(word, numbers.emplace_back()) && valid;
    }
    if (valid && numbers.size() >= fewest && numbers.size() <= most) return numbers;
    throw BadValue(
        fewest == most ? fmt::format("{} numbers", most) : fmt::format("{} to {} numbers", fewest, most),
        text);
}

Vec3 parseAngles(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text, 1, 3);
    // Two angles are refused because one alone means z, while three mean x, y and z.
    if (numbers.size() == 2) throw BadValue("one angle or three", text);
    // "90" gives (0, 0, 90), a turn in the plane of the screen.
    return numbers.size() == 1 ? Vec3(0, 0, numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

Vec3 parseScale(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text, 1, 3);
    // One number scales all axes, while two leave z at 1: "2" gives (2, 2, 2) and "2 3" gives (2,
    // 3, 1).
    if (numbers.size() == 1) return Vec3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 1};
}

std::string formatText(const std::string& value) {
    return value;
}

std::string formatText(bool value) {
    return value ? "true" : "false";
}

std::string formatText(int value) {
    return std::to_string(value);
}

std::string formatText(unsigned value) {
    return std::to_string(value);
}

std::string formatText(int64_t value) {
    return std::to_string(value);
}

std::string formatText(float value) {
    // This writes the shortest text that reads back as the same number, where `std::to_string`
    // would cut 1e-7 down to 0.000000.
    return fmt::format("{}", value);
}

std::string formatText(double value) {
    return fmt::format("{}", value);
}
