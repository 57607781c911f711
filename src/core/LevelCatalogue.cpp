/*
 * Builds both level lists in the constructor by joining three sources. A table row supplies title,
 * times and video number; the row's place in its table supplies the number from which id, picture
 * and clip names are formatted; the clip names then serve as keys to the story lines, which are
 * read once for both lists. Inserting or moving a row therefore renumbers the levels after it, and
 * changes which pictures, clips and texts they look for.
 */
#include "core/LevelCatalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/StoryLines.h"
#include "platform/base/Log.h"
#include "platform/net/Web.h"

namespace {

struct Row {
    const char* title;
    float timeGold, timeSilver, timeCooper;
    // Rows that end after the times keep 0, which means no video.
    int video = 0;  ///< its number on the maker's server
};

// The order is the numbering: the first row becomes "scene-01". Video numbers run separately, so
// the second row is "scene-02" but has video 1.
constexpr Row STORY[] = {
    {"КУСОЧКИ КАРТЫ", 45, 90, 300},
    {"СОБЕРИ КАРТУ", 10, 30, 60, 1},
    {"В МАСТЕРСКОЙ", 90, 180, 300},
    {"НАЙДИ ОТЛИЧИЯ", 15, 45, 240},
    {"СБОРКА", 0, 0, 0},
    {"ЗАДАЧА ДЛЯ ТУМПИКА", 0, 0, 0},
    {"СОБЕРИ ПРОДУКТЫ", 90, 150, 300, 2},
    {"ЗАДАЧА ДЛЯ ВИРМЫ", 60, 90, 180, 3},
    {"НУЖНО И НЕ НУЖНО", 90, 120, 300},
    {"СОБЕРИ КАРТИНКУ", 45, 60, 150},
    {"В ПУТЬ!", 0, 0, 0},
    {"НА БОРТУ", 0, 0, 0, 4},
    {"СОБЕРИ СУНДУКИ", 0, 0, 0, 5},
    {"В ПЕЩЕРЕ", 15, 60, 180},
    {"ПЕЩЕРА ПИРАТОВ", 60, 90, 300},
    {"НАХОДКА ВИРМЫ", 45, 60, 180},
    {"НАХОДКА ТУМПИКА", 60, 90, 180},
    {"КАМНЕПАД", 60, 90, 180, 6},
    {"ПЕЩЕРА ФРАДИКА", 60, 120, 180},
    {"ЧТО ЖЕ ДАЛЬШЕ?", 0, 0, 0, 7},
    {"ПОДВОДНАЯ ГОНКА", 0, 0, 0, 8},
    {"СОБЕРИ КАРТИНКУ", 45, 60, 120},
    {"СОБЕРИ СУНДУЧКИ", 45, 60, 180},
    {"БУНТ НА КОРАБЛЕ", 15, 45, 300, 9},
    {"ВИРМА У РУЛЯ", 0, 0, 0, 10},
    {"НОВАЯ НАХОДКА", 60, 120, 300},
    {"РАЗБЕЙ КАМНИ", 60, 120, 300},
    {"НАПАРНИКИ", 45, 60, 90},
    {"СОБЕРИ СУНДУКИ", 90, 150, 300},
    {"ЧЕГО СИДИМ?", 60, 120, 300},
    {"СОРТИРОВКА", 0, 0, 0},
    {"ФИНАЛ", 60, 90, 120},
};

// Equal rows still make two levels, since their places turn them into "bonus-1" and "bonus-2".
constexpr Row BONUS[] = {
    {"НАЙДИ ПРЕДМЕТЫ", 45, 120, 600},
    {"НАЙДИ ПРЕДМЕТЫ", 45, 120, 600},
};

// A clip without a line is logged and gets an empty text, so the level is still made.
StringLocalized textOf(const std::vector<StoryLine>& lines, const std::string& clip) {
    const auto found = std::ranges::find(lines, clip, &StoryLine::id);
    if (found != lines.end()) return {.ru = found->text};
    Log::error("there is no story line \"{}\"", clip);
    return {};
}

/// Fills in the rest of a level that has its id, its picture and its voice clips.
RecordLevel completed(RecordLevel level, const Row& row, const std::vector<StoryLine>& lines) {
    // Both keys agree for these levels, so a search by visual and one by id reach the same level.
    level.visual = level.id;
    level.txt_title.ru = row.title;
    level.txt_intro = textOf(lines, level.audio_intro);
    level.txt_finish = textOf(lines, level.audio_finish);
    level.txt_fail = textOf(lines, level.audio_fail);
    if (row.video > 0) level.video = web().address(fmt::format("/video/norrivel/{}.mp4", row.video));
    level.timeGold = row.timeGold;
    level.timeSilver = row.timeSilver;
    level.timeCooper = row.timeCooper;
    return level;
}

// Numbers are padded to two digits, and only the id and the picture have a hyphen before them: 7
// gives "scene-07" but "scene07-text-task".
RecordLevel storyLevel(int number) {
    return {
        .id = fmt::format("scene-{:02}", number),
        .pic = fmt::format("pic-{:02}", number),
        .audio_intro = fmt::format("scene{:02}-text-task", number),
        .audio_finish = fmt::format("scene{:02}-text-win", number),
        .audio_fail = fmt::format("scene{:02}-text-fail", number),
    };
}

// Unlike story levels, the number isn't padded and the clips end in "intro" and "finish".
RecordLevel bonusLevel(int number) {
    return {
        .id = fmt::format("bonus-{}", number),
        .pic = fmt::format("pic-bonus-{}", number),
        .audio_intro = fmt::format("bonus{}-text-intro", number),
        .audio_finish = fmt::format("bonus{}-text-finish", number),
        .audio_fail = fmt::format("bonus{}-text-fail", number),
    };
}

}  // namespace

LevelCatalogue::LevelCatalogue() {
    const std::vector<StoryLine> lines = readStoryLines("levels");
    for (const Row& row : STORY) {
        // The count is taken before the level is added, so the first row gets number 1.
        levelsMain.levels.push_back(completed(storyLevel(levelsMain.count() + 1), row, lines));
    }
    for (const Row& row : BONUS) {
        levelsBonus.levels.push_back(completed(bonusLevel(levelsBonus.count() + 1), row, lines));
    }
}
