/*
 * Ties the fields of the player's save to their stored names, and does the arithmetic on money.
 * `RecordAccount::describe` hands over `money` and `results`, whose own `describe` methods name
 * their parts. The names have to match existing saves, since a field that a file lacks keeps its
 * default.
 */
#include "core/RecordAccount.h"

#include <fmt/core.h>

#include "platform/base/Math.h"
#include "platform/content/Fields.h"

namespace {

// One special unit counts as much as a million ingame: {ingame 5, special 2} weighs 2000005.
float weightOf(const Money& money) {
    return static_cast<float>(money.real) * 1e11f + static_cast<float>(money.special) * 1e6f +
           static_cast<float>(money.ingame);
}

}  // namespace

void Money::describe(Fields& fields) {
    fields.add("ingame", ingame);
    fields.add("real", real);
    fields.add("special", special);
}

// Changes neither operand; the braces fill the result in the order of declaration.
Money Money::Add(const Money& money) const {
    // The sums stop at the ends of int, as an edited save may hold any amount.
    return {addSaturated(ingame, money.ingame), addSaturated(real, money.real),
            addSaturated(special, money.special)};
}

// Equal weights give false both ways.
bool Money::More(const Money& money) const {
    return weightOf(*this) > weightOf(money);
}

std::string Money::ToString() const {
    return fmt::format("Money[ ingame={} real={} special={}]", ingame, real, special);
}

void RecordResult::describe(Fields& fields) {
    fields.add("scene_id", scene_id);
    fields.add("stars", stars);
    fields.add("fails_inrow", fails_inrow);
}

std::string RecordResult::ToString() const {
    return fmt::format("RecordResult[ scene_id={}, stars={}]", scene_id, stars);
}

void RecordAccount::describe(Fields& fields) {
    fields.add("sex", sex);
    fields.add("money", money);
    fields.add("score", score);
    fields.add("results", results);
    fields.add("musicOn", musicOn);
    fields.add("soundOn", soundOn);
    fields.add("language", language);
    fields.add("puzzle_ixs", puzzle_ixs);
    fields.add("xk", xk);
}
