/*
 * Lists each record's members for `Fields` under text names, and adds a few lookups and texts for
 * logs. The records hold plain data; only the rating's picture depends on something outside its
 * record, the saved account.
 */
#include "core/GameRecords.h"

#include <fmt/core.h>

#include "core/ACCOUNT.h"
#include "platform/content/Fields.h"

// The text names here and in the other `describe` methods are separate from the C++ names, so
// renaming a member does not rename its field.
void RecordAward::describe(Fields& fields) {
    fields.add("money", money);
    fields.add("item_id", item_id);
    fields.add("item_count", item_count);
    fields.add("score", score);
}

// The score is left out of this text.
std::string RecordAward::ToString() const {
    return fmt::format("RecordAward[ money={}, item_id={}, item_count={} ]", money.ToString(), item_id,
                       item_count);
}

void RecordArena::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("visual", visual);
    fields.add("requireStars", requireStars);
    fields.add("awards", awards);
    fields.add("time_per_star", time_per_star);
}

const RecordAward* RecordArena::getAward(int stars) const {
    // Awards are stored from index 0 but counted from one star: with three awards, 3 stars give
    // `awards[2]`, while 0 and 4 give null. The pointer leads into the vector, so it is good only
    // until `awards` changes.
    return stars >= 1 && stars <= std::ssize(awards) ? &awards[stars - 1] : nullptr;
}

void RecordMap::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("name", name);
    fields.add("visual", visual);
    fields.add("arenas", arenas);
}

void RecordPage::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("visual", visual);
}

void RecordPerson::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("name", name);
    fields.add("visual", visual);
    fields.add("type", type);
    fields.add("action", action);
}

void RecordQuestion::describe(Fields& fields) {
    fields.add("question", question);
    fields.add("answer", answer);
    fields.add("answerVisual", answerVisual);
    fields.add("askAudio", askAudio);
    fields.add("answerAudio", answerAudio);
}

void RecordRating::describe(Fields& fields) {
    fields.add("visual", visual);
    fields.add("name", name);
    fields.add("achievementId", achievementId);
    fields.add("score", score);
    fields.add("stars", stars);
    fields.add("scenes", scenes);
}

std::string RecordRating::GetSkin() const {
    // A visual "cup" becomes "cup-MAN" for `MALE`; any other value keeps "cup". The sex is read at
    // each call, so a change shows at the next one, and the first call may load the save.
    return ACCOUNT::GetSex() == RecordAccount::SEX::MALE ? visual + "-MAN" : visual;
}

std::string RecordRating::ToString() const {
    return fmt::format("RecordRating[ visual={}, name={}, scenes={}, stars={}, scores={}", visual,
                       name.getString(), scenes, stars, score);
}

void RecordShop::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("cost", cost);
}

void RecordWeapon::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("visual", visual);
    fields.add("type", type);
    fields.add("add_time", add_time);
    fields.add("require_arena_n", require_arena_n);
}

void Weapon::describe(Fields& fields) {
    fields.add("id", id);
    fields.add("count", count);
}
