/*
 * Gives static access to a few settings kept in the engine's state, and to helpers for scenes,
 * device, object sizes and text. The settings are handed out by reference, so callers change them
 * in place. Object names carry numbers that getIndex extracts and SortByIndex orders by. Text is
 * wrapped by counting characters rather than bytes.
 */
#include "core/PUBLIC.h"

#include <charconv>
#include <optional>

#include "core/BuildSettings.h"
#include "core/ObjBase.h"
#include "core/ROOT.h"
#include "core/Roles.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"

namespace {

struct Globals {
    Language language = Language::Unknown;
    bool firstStart = true;
    Ref<Caption> xText;
};

Globals& globals() {
    return engine().state<Globals>();
}

/// Takes a sign, and blanks around the number.
std::optional<int> readInteger(std::string_view text) {
    text = trim(text);
    // `from_chars` accepts a minus but no plus, so one plus is removed first. "+-5" keeps its plus
    // and is thereby rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the text and fit an `int`: "12a", an empty text and an overflow give
    // none.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// `part` must not be empty, or the loop would not end. The search goes on from the cut, so a part
// that forms across it can remain: removing ".png" from ".p.pngng" leaves ".png".
std::string withoutAll(std::string_view text, std::string_view part) {
    std::string rest(text);
    for (size_t at = rest.find(part); at != rest.npos; at = rest.find(part, at)) rest.erase(at, part.size());
    return rest;
}

char32_t toLower(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') return letter - U'A' + U'a';
    // Ё lies outside the range А to Я in Unicode, so it needs its own case.
    if (letter >= U'А' && letter <= U'Я') return letter - U'А' + U'а';
    return letter == U'Ё' ? U'ё' : letter;
}

// Cyrillic letters take two bytes each in UTF-8, so the byte size would overstate the length.
int lengthOf(std::string_view text) {
    return static_cast<int>(toCharacters(text).size());
}

// Breaks only at blanks, so a word longer than `maxW` stays whole. With 10, "one two three"
// becomes "one two" and "three", as 7 + 5 exceeds 10.
std::string wrapLine(std::string_view text, int maxW) {
    if (lengthOf(text) <= maxW) return std::string(text);
    std::string wrapped;
    std::string line;
    const std::vector<std::string_view> words = split(text, ' ');
    for (const std::string_view& word : words) {
        // A last word of a single character goes on its own line. Comparing addresses, not texts,
        // keeps an equal word earlier in the line from being taken for the last; this needs `word`
        // to be a reference.
        const bool isShortLast = &word == &words.back() && lengthOf(word) < 2;
        if (!line.empty() && (lengthOf(line) + lengthOf(word) > maxW || isShortLast)) {
            wrapped += std::exchange(line, {}) + '\n';
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    return wrapped + line;
}

}  // namespace

bool& PUBLIC::firstStart() {
    return globals().firstStart;
}

Ref<Caption>& PUBLIC::xText() {
    return globals().xText;
}

Language& PUBLIC::language() {
    return globals().language;
}

std::string PUBLIC::getLocalSuffix(Language of) {
    return of == Language::Russian ? "-ru" : "";
}

// Anything but the two exact, lower-case spellings counts as English; the result is never Unknown.
Language PUBLIC::ParseLanguage(std::string_view language) {
    return language == "russian" || language == "rus" ? Language::Russian : Language::English;
}

Language PUBLIC::getSystemLanguage() {
    const std::string& code = device().language;
    return code == "be" || code == "ru" || code == "uk" ? Language::Russian : Language::English;
}

void PUBLIC::StartScene(std::string visual) {
    content().loadScene(std::move(visual));
}

void PUBLIC::SendMessageDown(std::string_view message) {
    ObjBase::initROOT();
    ROOT::Instance()->SendMessageDown(message);
}

void PUBLIC::QuitGame() {
    engine().quit();
}

std::string PUBLIC::getDeviceID() {
    return device().isAndroid() ? device().uniqueId : std::string(BuildSettings::deviceId);
}

// The comparison is exact, so a screen that is merely close to 4:3 doesn't count.
bool PUBLIC::isiPadScreen() {
    return screen().aspect() == 3.0f / 4 || screen().aspect() == 4.0f / 3;
}

void PUBLIC::OutDebug(std::string_view text) {
    Log::debug("{}", text);
}

void PUBLIC::OutDebugWarning(std::string_view text) {
    OutDebug(text);
}

Vec2 PUBLIC::getSpriteSize(Ref<Object> obj) {
    const Ref<AtlasSprite> sprite = obj ? obj->get<AtlasSprite>() : nullptr;
    return sprite ? sprite->getSize() : Vec2(0);
}

// A sphere goes before a box, and a box before the sprite. A sphere of radius 2 gives 4 in each
// direction, a sprite gives depth 0, and an object with none of them gives zeros.
Vec3 PUBLIC::getObjectSize(Ref<Object> obj) {
    if (!obj) return Vec3(0);
    if (const Ref<SphereCollider> sphere = obj->get<SphereCollider>()) return Vec3(2 * sphere->radius());
    if (const Ref<BoxCollider> box = obj->get<BoxCollider>()) return box->size();
    return {getSpriteSize(obj), 0};
}

// Takes a name that is a number as a whole, or else the first numeric piece after a separator:
// "scene_12.png" gives 12. The piece before the first separator is skipped, so "5_a" gives 0, the
// same as a name without a number.
int PUBLIC::getIndex(std::string_view str) {
    const std::string name = withoutAll(str, ".png");
    if (const std::optional<int> whole = readInteger(name)) return *whole;
    // Precedence follows this list, not the place in the name: "a_3 b" is split at the blank, and
    // gives 0.
    for (const char separator : {' ', '_', '-', ':'}) {
        const std::vector<std::string_view> pieces = split(name, separator);
        for (size_t i = 1; i < pieces.size(); ++i) {
            if (const std::optional<int> number = readInteger(pieces[i])) return *number;
        }
        if (pieces.size() > 1) break;  // only the foremost separator that is present counts
    }
    return 0;
}

// Sorts in place and returns the same vector. The references must not be empty, since their names
// are read unchecked.
std::vector<Ref<Object>>& PUBLIC::SortByIndex(std::vector<Ref<Object>>& objs) {
    std::vector<int> numbers;
    for (const Ref<Object>& each : objs) numbers.push_back(getIndex(each->name));
    // Not a library sort: scenes rely on the order in which these exchanges leave equal numbers.
    for (size_t i = 0; i < objs.size(); ++i) {
        for (size_t j = i + 1; j < objs.size(); ++j) {
            if (numbers[j] >= numbers[i]) continue;
            // Numbers and objects are exchanged in step, so they stay paired. Equal numbers can
            // change places: a_2, b_2, c_1 ends as c_1, b_2, a_2.
            std::swap(numbers[i], numbers[j]);
            std::swap(objs[i], objs[j]);
        }
    }
    return objs;
}

// Digits are read as a number, and letters go on from 10 in either case: "7" gives 7, "a" gives
// 10, "C" gives 12. After a letter the rest is ignored, but a text that starts with a digit must
// be a number throughout, so "3b" gives 0.
int PUBLIC::getPageNumber(std::string_view str) {
    if (str.empty()) return 0;
    const char32_t first = toLower(toCharacters(str).front());
    if (first >= U'0' && first <= U'9') return readInteger(str).value_or(0);
    return static_cast<int>(first) - 'a' + 10;
}

std::string PUBLIC::formatString(std::string_view str, int maxW) {
    std::string wrapped;
    // Existing line breaks stay, as each line is wrapped by itself.
    for (const std::string_view line : split(str, '\n')) wrapped += wrapLine(line, maxW) + '\n';
    // Drops the break added after the last line; this relies on `split` giving at least one piece.
    wrapped.pop_back();
    return wrapped;
}

// Puts `insertStr` in place of the first separator and keeps only the two pieces beside it:
// "a|b|c" split at the bar with "-" gives "a-b". Without a separator the text comes back
// unchanged.
std::string PUBLIC::insertString(std::string_view str, char splitterChar, std::string_view insertStr) {
    const std::vector<std::string_view> pieces = split(str, splitterChar);
    return pieces.size() < 2 ? std::string(str) : fmt::format("{}{}{}", pieces[0], insertStr, pieces[1]);
}
