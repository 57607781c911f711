/*
 * Gives each language value a text name, spelled the same as its enumerator.
 */
#pragma once

#include "platform/content/FieldText.h"

enum class Language { Unknown, Russian, English };

inline EnumNames<Language> enumNames(Language) {
    return {{"Unknown", Language::Unknown}, {"Russian", Language::Russian}, {"English", Language::English}};
}
