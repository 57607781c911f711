/*
 * Plain data structures whose members all have defaults, so a newly made record is empty but valid
 * to read. Each one passes its members to `Fields` through `describe`. Larger records hold smaller
 * ones by value: a map owns its arenas, and an arena owns its awards, so copying a map copies
 * everything below it.
 */
#pragma once

// Records for maps of arenas, awards, persons, questions, ratings, a shop and weapons. No level uses them.

#include <string>
#include <vector>

#include "core/RecordAccount.h"
#include "core/StringLocalized.h"

struct RecordAward {
    Money money{};
    std::string item_id{};
    unsigned item_count = 0;
    int score = 0;

    void describe(Fields& fields);
    std::string ToString() const;
};

struct RecordArena {
    std::string id{};
    std::string visual{};
    unsigned requireStars = 0;
    /// For one star, for two, and so on.
    std::vector<RecordAward> awards{};
    std::vector<unsigned> time_per_star{};

    void describe(Fields& fields);
    /// Null when there is none for that many stars.
    const RecordAward* getAward(int stars) const;
    // The arena has no separate scene name: its `visual` serves as one, so changing the visual
    // changes the scene too. The reference is good only as long as the record.
    const std::string& getSceneName() const { return visual; }
};

struct RecordMap {
    std::string id{};
    std::string name{};
    std::string visual{};
    std::vector<RecordArena> arenas{};

    void describe(Fields& fields);
};

struct RecordPage {
    std::string id{};
    std::string visual{};

    void describe(Fields& fields);
};

struct RecordPerson {
    enum class Type { UNKNOWN, TARGET, MONSTER };
    // Found through the type of its argument, whose value is not used. A new enumerator needs an
    // entry here as well, or it has no name in the table.
    friend EnumNames<Type> enumNames(Type) {
        return {{"UNKNOWN", Type::UNKNOWN}, {"TARGET", Type::TARGET}, {"MONSTER", Type::MONSTER}};
    }

    std::string id{};
    StringLocalized name{};
    std::string visual{};
    Type type = Type::UNKNOWN;
    StringLocalized action{};

    void describe(Fields& fields);
};

struct RecordQuestion {
    StringLocalized question{};
    StringLocalized answer{};
    std::string answerVisual{};
    std::string askAudio{};
    std::string answerAudio{};

    void describe(Fields& fields);
};

struct RecordRating {
    std::string visual{};
    StringLocalized name{};
    std::string achievementId{};
    int score = 0;
    int stars = 0;
    int scenes = 0;

    void describe(Fields& fields);
    /// The picture for the player's saved sex.
    std::string GetSkin() const;
    std::string ToString() const;
};

struct RecordShop {
    std::string id{};
    Money cost{};

    void describe(Fields& fields);
};

struct RecordWeapon {
    enum class WeaponType { FINDER, SOLVER, TIMER };
    friend EnumNames<WeaponType> enumNames(WeaponType) {
        using enum WeaponType;
        return {{"FINDER", FINDER}, {"SOLVER", SOLVER}, {"TIMER", TIMER}};
    }

    std::string id{};
    std::string visual{};
    // This enum has no value for "unknown", so a weapon whose type is never set counts as a
    // `FINDER`.
    WeaponType type = WeaponType::FINDER;
    float add_time = 0;
    int require_arena_n = 0;

    void describe(Fields& fields);
};

struct Weapon {
    std::string id{};
    unsigned count = 0;

    void describe(Fields& fields);
};
