#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

bool contains(std::string_view text, std::string_view part);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);
/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// True when all of `text`, bar white space at both ends and a leading '+', is one finite number, which then
/// goes into `value`. `base` may give the base of a whole number.
template <class Number, class... Base>
bool readNumber(std::string_view text, Number& value, Base... base) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

/// The characters of a UTF-8 text; damaged bytes become U+FFFD.
std::u32string toCharacters(std::string_view text);
std::string toUtf8(std::u32string_view characters);

/// A type's name as it is declared, without the classes around it.
std::string nameOfType(const std::type_info& type);
