/*
 * Builds the table of English and Russian texts and looks entries up by key or by English text.
 * `builtInStrings` joins fixed entries, the task lines and more fixed entries. The constructor
 * passes that list with a file name to `LoadAndSave`; searches go to the result first, then to the
 * built-in list. The table lives in the engine's state, and `getStringLoc` returns a copy of an
 * entry.
 */
#include "core/RecordLocalization.h"

#include <algorithm>

#include "core/StoryLines.h"
#include "platform/Engine.h"

namespace {

std::vector<StringLocalized> builtInStrings() {
    std::vector<StringLocalized> strings = {
        {"time", "time", "время"},
        {"mistakes", "mistakes", "ошибки"},
        {"missed", "missed", "пропущено"},
        {"damages", "damages", "повреждений"},
        {"min", "min", "мин"},
        {"sec", "sec", "сек"},
        {"no", "no", "нет"},
        {"push-level", "---", "Скорее возвращайся! Плимбоки ждут тебя, чтобы продолжить свои приключения!"},
        {"push-day3-title", "---", "Скорее заходи в игру!"},
        {"push-day3-message", "---", "Плимбокам не терпится продолжить поиски сокровищ!"},
        {"push-day7-title", "---", "Куда ты пропал?"},
        {"push-day7-message", "---", "Плимбоки очень хочят найти сокровища! Скорее возвращайся в игру!"},
        {"push-day14-title", "---", "Тебя очень давно не было!"},
        {"push-day14-message", "---", "Плимбоки очень соскучились по тебе!"},
    };
    // The tasks are given no English, so `en` stays empty and they are found by key alone.
    for (const StoryLine& task : readStoryLines("tasks"))
        strings.push_back({.key = task.id, .ru = task.text});
    // The search stops at the first match, so order counts: in this list "sec" finds the earlier
    // "сек", while "seconds" finds "секунд" by its English.
    const std::vector<StringLocalized> afterTasks = {
        {"other-games", "ABOUT OTHER GAMES", "УЗНАТЬ ПРО ДРУГИЕ ИГРЫ"},
        {"no-energy", "NOT ENOUGHT\nENERGY!", "НЕ ХВАТАЕТ\nЭНЕРГИИ!"},
        {"no-time", "TIME\nIS OVER!", "ВРЕМЯ\nЗАКОНЧИЛОСЬ!"},
        {"no-steps", "STEPS\nIS OVER!", "ХОДЫ\nКОНЧИЛИСЬ!"},
        {"sec", "seconds", "секунд"},
        {"steps", "steps", "ходов"},
        {"at", "at", "через"},
        {"congratulation", "CONGRATULATION!", "ПОЗДРАВЛЯЕМ!"},
        {"loading", "LOADING...", "ЗАГРУЗКА..."},
        {"score", "score", "баллы"},
        {"txt_missed", "You missed", "Вам не хватает"},
        {"coins", "coins", "монет"},
        {"task-default", "You have to find all letters and pick up the spell in\n % ",
         "Необходимо найти все буквы,\nа затем в течение\n % \nподобрать заклинание."},
    };
    strings.insert(strings.end(), afterTasks.begin(), afterTasks.end());
    return strings;
}

const StringLocalized* findString(const std::vector<StringLocalized>& strings, std::string_view strKey) {
    if (strKey.empty()) return nullptr;  // it would match every entry that has no English
    // Key and English are tested together, entry by entry, so an earlier entry with matching
    // English wins over a later one with a matching key.
    const auto found = std::ranges::find_if(
        strings, [&](const StringLocalized& each) { return each.key == strKey || each.en == strKey; });
    return found == strings.end() ? nullptr : &*found;
}

}  // namespace

// Members are built in the order of their declaration, so `strsHardcoded` must stay declared
// before `strs`, which is made from it.
RecordLocalization::RecordLocalization()
    : strsHardcoded(builtInStrings()), strs(LoadAndSave(strsHardcoded, FileName())) {}

StringLocalized RecordLocalization::getStringLoc(std::string_view strKey) {
    const RecordLocalization& record = engine().state<RecordLocalization>();
    if (const StringLocalized* found = findString(record.strs, strKey)) return *found;
    if (const StringLocalized* found = findString(record.strsHardcoded, strKey)) return *found;
    // An unknown text stands for itself: "Hello" gives "Hello" in both languages.
    const std::string key(strKey);
    return {key, key, key};
}
