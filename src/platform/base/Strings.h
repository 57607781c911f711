#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

bool contains(std::string_view text, std::string_view part);
/// Without the white space at both ends.
std::string_view trim(std::string_view text);
/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The characters of a UTF-8 text; damaged bytes become U+FFFD.
std::u32string toCharacters(std::string_view text);
std::string toUtf8(std::u32string_view characters);

/// A type's name as it is declared, without the classes around it.
std::string nameOfType(const std::type_info& type);
