#include "core/TMP_ExportLevels.h"

#include <fstream>

#include "core/LEVELS.h"
#include "core/XMLStoreClass.h"

void TMP_ExportLevels::onStart() {
    saveText("text-tasks-ru.txt", getTexts(Language::Russian));
}

std::string TMP_ExportLevels::getTexts(Language language) {
    std::string texts = "Levels:\n";
    for (const RecordLevel& level : LEVELS::GetLevels(LEVELS::DefaultTypeId)) {
        texts += fmt::format("\nid: {}\ntitle: {}\nintro: {}\nfinish: {}\nfail: {}\n", level.id,
                             getStr(level.txt_title, language), getStr(level.txt_intro, language),
                             getStr(level.txt_finish, language), getStr(level.txt_fail, language));
    }
    return texts;
}

std::string TMP_ExportLevels::getStr(const StringLocalized& str, Language language) {
    if (language == Language::Unknown) return {};
    return language == Language::Russian ? str.ru : str.en;
}

void TMP_ExportLevels::saveText(std::string_view fileName, std::string_view text) {
    const std::string path = XMLStoreClass::getPath().append(fileName);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << text << std::flush)) Log::warning("can't write {}", path);
}
