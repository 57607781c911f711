/*
 * Answers lookups by choosing one of the catalogue's lists and passing the question on to it. A
 * lookup by type id goes straight to its list; one by level id first finds which list holds the
 * level, then searches that list again. Nothing is stored here, since the catalogue is the
 * engine's state.
 */
#include "core/LEVELS.h"

#include "core/LevelCatalogue.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

/// In the order in which the lists are searched.
constexpr const char* TYPE_IDS[] = {LEVELS::DefaultTypeId, LEVELS::BonusTypeId};
// Lives as long as the program, so a reference to it can be returned for an unknown type id.
const LevelList NO_LEVELS;

}  // namespace

const std::vector<RecordLevel>& LEVELS::GetLevels(std::string_view typeId) {
    return GetLevelsByTypeId(typeId).levels;
}

int LEVELS::GetLevelsCount(std::string_view typeId) {
    return GetLevelsByTypeId(typeId).count();
}

const RecordLevel* LEVELS::GetLevel(int n, std::string_view typeId) {
    return GetLevelsByTypeId(typeId).at(n);
}

const RecordLevel* LEVELS::GetLevel(std::string_view level_id) {
    return listHolding(level_id).find(level_id);
}

const RecordLevel* LEVELS::GetLevelByVisual(std::string_view visual) {
    // The story is searched first, so a visual that both lists have gives the story's level.
    for (const char* typeId : TYPE_IDS) {
        if (const RecordLevel* level = GetLevelsByTypeId(typeId).findByVisual(visual)) return level;
    }
    return nullptr;
}

std::string LEVELS::GetTypeId(std::string_view level_id) {
    for (const char* typeId : TYPE_IDS) {
        if (GetLevelsByTypeId(typeId).find(level_id)) return typeId;
    }
    return {};
}

const RecordLevel* LEVELS::GetNextLevel(std::string_view level_id) {
    // The step of 1 stays within one list, so the last story level does not lead on to the first
    // bonus level.
    return listHolding(level_id).find(level_id, 1);
}

const RecordLevel* LEVELS::GetPreviousLevel(std::string_view level_id) {
    return listHolding(level_id).find(level_id, -1);
}

int LEVELS::GetLevelIndex(std::string_view level_id) {
    const int position = listHolding(level_id).positionOf(level_id);
    if (position < 0) Log::debug("no levels for level_id={} typedId=", level_id);
    return position;
}

int LEVELS::GetLastLevelIndex(std::string_view typeId) {
    const LevelList& list = GetLevelsByTypeId(typeId);
    if (list.levels.empty()) Log::debug("no levels for typedId={}", typeId);
    return list.positionToPlay();
}

const LevelList& LEVELS::GetLevelsByTypeId(std::string_view typeId) {
    const LevelCatalogue& catalogue = engine().state<LevelCatalogue>();
    if (typeId == DefaultTypeId) return catalogue.levelsMain;
    if (typeId == BonusTypeId) return catalogue.levelsBonus;
    return NO_LEVELS;
}

const LevelList& LEVELS::listHolding(std::string_view level_id) {
    // For an unknown level the type id is empty and matches neither list, which leads to
    // `NO_LEVELS`, so callers need no check of their own.
    return GetLevelsByTypeId(GetTypeId(level_id));
}
