/*
 * Trims and splits text without copying it, converts between UTF-8 and whole characters, and makes
 * type names readable for messages. What `trim` returns is a view into the caller's text, which
 * must outlive it.
 */
#include "platform/base/Strings.h"

#include <cxxabi.h>
#include <utf8.h>

#include <cstdlib>
#include <memory>

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece as well, so "a,,b" gives three pieces and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::u32string toCharacters(std::string_view text) {
    // The blank keeps a sequence that is cut off at the very end from counting as an error.
    const std::string valid = utf8::replace_invalid(std::string(text) + ' ');
    std::u32string characters = utf8::utf8to32(valid);
    if (characters.back() == U' ') characters.pop_back();
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    return utf8::utf32to8(characters);
}

std::string nameOfType(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name.
    return name.substr(name.rfind(':') + 1);
}
