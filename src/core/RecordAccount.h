#pragma once

#include <string>
#include <vector>

#include "core/Language.h"

class Fields;

struct Money {
    int ingame = 0;
    int real = 0;
    int special = 0;

    void describe(Fields& fields);

    Money Add(const Money& money) const;
    /// Real money weighs most, then special money.
    bool More(const Money& money) const;
    std::string ToString() const;

    bool operator==(const Money&) const = default;
};

/// How a level has gone so far.
struct RecordResult {
    std::string scene_id;
    /// The best so far.
    int stars = 0;
    /// Failed plays since the last one with stars.
    int fails_inrow = 0;

    void describe(Fields& fields);
    std::string ToString() const;
};

/// The player's save. The values here are those of a file that lacks the field; for a new save see
/// `ACCOUNT::create`.
struct RecordAccount {
    enum class SEX { UNKNOWN, MALE, FEMALE };
    friend EnumNames<SEX> enumNames(SEX) {
        return {{"UNKNOWN", SEX::UNKNOWN}, {"MALE", SEX::MALE}, {"FEMALE", SEX::FEMALE}};
    }

    SEX sex = SEX::UNKNOWN;
    Money money{};
    int score = 0;
    /// In the order first played.
    std::vector<RecordResult> results{};
    bool musicOn = false;
    bool soundOn = false;
    /// `Unknown` until the player chooses one.
    Language language = Language::Unknown;
    /// The order of the jigsaw puzzle's pieces.
    std::vector<int> puzzle_ixs{};
    bool xk = false;

    void describe(Fields& fields);
};
