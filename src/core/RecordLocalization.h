#pragma once

#include <string_view>
#include <vector>

#include "core/StringLocalized.h"
#include "core/XMLStoreClass.h"

/// The table of localized strings: the built-in entries, and in front of them those of "0-localizations.xml"
/// in the data folder or else in the content. It is built on the first lookup.
class RecordLocalization : public XMLStoreClass {
public:
    RecordLocalization();

    /// The first entry with that key or that English text. Without one, both texts are `strKey` itself.
    static StringLocalized getStringLoc(std::string_view strKey);
    /// The text of that entry in the interface language.
    static std::string textOf(std::string_view strKey) { return getStringLoc(strKey).getString(); }

private:
    static const char* FileName() { return "0-localizations.xml"; }

    std::vector<StringLocalized> strsHardcoded;
    std::vector<StringLocalized> strs;
};
