#include "core/StringLocalized.h"

#include "core/PUBLIC.h"
#include "platform/content/Fields.h"

void StringLocalized::describe(Fields& fields) {
    fields.add("key", key);
    fields.add("en", en);
    fields.add("ru", ru);
}

const std::string& StringLocalized::getString() const {
    return PUBLIC::language() == Language::Russian ? ru : en;
}

std::string StringLocalized::ToString() const {
    return "[" + en + ", " + ru + "]";
}

StringLocalized StringLocalized::Summ(const StringLocalized& strLoc, const std::string& suff) {
    return Summ(strLoc, {.en = suff, .ru = suff});
}

StringLocalized StringLocalized::Summ(const StringLocalized& strLoc1, const StringLocalized& strLoc2) {
    return {.en = strLoc1.en + strLoc2.en, .ru = strLoc1.ru + strLoc2.ru};
}
