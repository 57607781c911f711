#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/LevelList.h"

/// The lookups of the level catalogue, which has two lists: the story, and the bonus levels. Its levels never
/// change or move, so pointers to them may be kept. A lookup that finds none gives null, or an empty list.
class LEVELS {
public:
    static constexpr const char* DefaultTypeId = "default";
    static constexpr const char* BonusTypeId = "bonus";

    static const std::vector<RecordLevel>& GetLevels(std::string_view typeId);
    static int GetLevelsCount(std::string_view typeId);
    static const RecordLevel* GetLevel(int n, std::string_view typeId);
    static const RecordLevel* GetLevel(std::string_view level_id);
    static const RecordLevel* GetLevelByVisual(std::string_view visual);
    /// The list that holds the level; an empty text when none does.
    static std::string GetTypeId(std::string_view level_id);

    // Within the level's own list.
    static const RecordLevel* GetNextLevel(std::string_view level_id);
    static const RecordLevel* GetPreviousLevel(std::string_view level_id);
    /// From 0; -1 for an unknown level.
    static int GetLevelIndex(std::string_view level_id);

    /// The position of the level to play next; -1 when the list has been played to its end.
    static int GetLastLevelIndex(std::string_view typeId);

private:
    friend class LEVELS_;

    static const LevelList& GetLevelsByTypeId(std::string_view typeId);
    static const LevelList& listHolding(std::string_view level_id);
};

/// The same lookups over the story alone.
class LEVELS_ {
public:
    static const std::vector<RecordLevel>& GetLevels() { return story().levels; }
    static int GetLevelsCount() { return story().count(); }
    static const RecordLevel* GetLevel(int n) { return story().at(n); }
    static const RecordLevel* GetLevel(std::string_view level_id) { return story().find(level_id); }
    static const RecordLevel* GetLevelByVisual(std::string_view visual) {
        return story().findByVisual(visual);
    }
    static const RecordLevel* GetNextLevel(std::string_view level_id) { return story().find(level_id, 1); }
    static const RecordLevel* GetPreviousLevel(std::string_view level_id) {
        return story().find(level_id, -1);
    }
    static int GetLevelIndex(std::string_view level_id) { return story().positionOf(level_id); }
    static int GetLastLevelIndex() { return story().positionToPlay(); }

private:
    static const LevelList& story() { return LEVELS::GetLevelsByTypeId(LEVELS::DefaultTypeId); }
};
