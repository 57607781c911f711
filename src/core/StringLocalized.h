#pragma once

#include <array>
#include <string>

class Fields;

/// A text in both languages of the interface.
struct StringLocalized {
    std::string key{};
    std::string en{};
    std::string ru{};

    void describe(Fields& fields);

    /// In the current language; English unless that is Russian.
    const std::string& getString() const;
    /// The same, but the Russian where there is no English, as in the story.
    const std::string& getStringOrRussian() const { return en.empty() ? ru : getString(); }
    std::array<std::string, 2> getStringSet() const { return {en, ru}; }
    std::string ToString() const;

    static StringLocalized Summ(const StringLocalized& strLoc, const std::string& suff);
    static StringLocalized Summ(const StringLocalized& strLoc1, const StringLocalized& strLoc2);

    bool operator==(const StringLocalized&) const = default;
};
