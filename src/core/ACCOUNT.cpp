/*
 * Keeps the player's one account: its record of results, money and settings, and the rules by
 * which stars turn into rewards. Static functions reach the account through `account()`, which
 * creates it on demand, and those that change results or money save at once. `load()` fills the
 * record from an encrypted file, or makes a new one, and then applies its language and sound to
 * the running game. The reward functions at the end use only their arguments, so the caller must
 * pass the stars held before the new result was added.
 */
#include "core/ACCOUNT.h"

#include <algorithm>
#include <filesystem>

#include "core/BuildSettings.h"
#include "core/LEVELS.h"
#include "core/ObjBase.h"
#include "core/PUBLIC.h"
#include "core/ROOT.h"
#include "core/Tools.h"

namespace {

constexpr int MOST_STARS = 3;
constexpr int STARS_PER_RANK = 9;

// The optional lives in the engine's state, so `Reset()` can empty it and the next `account()`
// builds a new one. References taken before a reset are then dangling.
std::optional<ACCOUNT>& instance() {
    return engine().state<std::optional<ACCOUNT>>();
}

/// Each new star earns a third of the reward, and the last one whatever is left.
int shareOfNewStars(int reward, int stars, int starsLast) {
    // Division drops the remainder, and the third star makes up for it. A reward of 100 gives 66
    // for the first two stars and 100 - 66 = 34 for the last. Callers make sure that `stars`
    // exceeds `starsLast`.
    const int third = reward / MOST_STARS;
    return stars < MOST_STARS ? (stars - starsLast) * third : reward - starsLast * third;
}

}  // namespace

std::string ACCOUNT::version() {
    return fmt::format("1.0.7 v{}", build);
}

std::string ACCOUNT::GetStoreURL() {
    return fmt::format("https://{}/store/apps/details?id={}", BuildSettings::storeHost, APP_ID);
}

ACCOUNT& ACCOUNT::account() {
    return instance() ? *instance() : instance().emplace();
}

void ACCOUNT::Reset() {
    instance().reset();
}

void ACCOUNT::AddResults(std::string_view scene_id, int stars) {
    account().addResults(scene_id, stars);
    Save();
}

std::optional<RecordResult> ACCOUNT::GetResults(std::string_view scene_id) {
    const RecordResult* result = account().getRecordResult(scene_id);
    return result ? std::optional(*result) : std::nullopt;
}

int ACCOUNT::GetFailsInRow(std::string_view scene_id) {
    const RecordResult* result = account().getRecordResult(scene_id);
    return result ? result->fails_inrow : 0;
}

// A level with stars of its own stays open even if the one before it has none. A level without a
// predecessor is open from the start.
bool ACCOUNT::IsLevelUnlocked(std::string_view level_id) {
    const RecordLevel* previous = LEVELS::GetPreviousLevel(level_id);
    return GetStars(level_id) > 0 || !previous || GetStars(previous->id) > 0;
}

// The new sum is stored and saved before the message goes out, so listeners read the new balance.
// Without a `ROOT` there is nobody to tell, and the money is still added.
void ACCOUNT::AddMoney(const Money& dMoney) {
    GetMoney() = dMoney.Add(GetMoney());
    Save();
    if (const Ref<ROOT> root = ROOT::Instance()) root->MessageManager(MESSAGE_CHANGED);
}

// If reading fails while a record is already in memory, that record is kept. Only without one is a
// new record created. The old file must be moved away before that, or saving would overwrite it.
void ACCOUNT::load() {
    if (auto loaded = LoadFromEncrypted<RecordAccount>(getFileName())) {
        record = std::move(*loaded);
        hasRecord = fileExist = true;
    } else if (!hasRecord) {
        setUnreadableFileAside();
        create();
        trySaving([this] { save(); });
    }
    // An unknown language leaves the current one in force.
    if (record.language != Language::Unknown) PUBLIC::language() = record.language;
    ObjBase::mute() = !record.soundOn;
}

void ACCOUNT::setUnreadableFileAside() {
    const std::string path = getPath() + getFileName();
    std::error_code failure;  // on a first run there is no file
    // The overload with an error code doesn't throw. An earlier `.bad` file is replaced.
    std::filesystem::rename(path, path + ".bad", failure);
    if (!failure) Log::warning("{0} can't be read, and is kept as {0}.bad", path);
}

void ACCOUNT::save() {
    SaveToEncrypted(record, getFileName());
    // Not reached if saving throws, so the flag then keeps its value.
    fileExist = true;
}

// Replaces the whole record in memory: fields not named here take their defaults. Writing it to
// disk is left to the caller.
void ACCOUNT::create() {
    record = {.musicOn = true, .soundOn = true};
    hasRecord = true;
    PUBLIC::OutDebug("--->> ACCOUNT.create: " + ToString());
}

// The pointer leads into `record.results`, so don't keep it while results are added or the record
// is replaced.
RecordResult* ACCOUNT::getRecordResult(std::string_view sceneID) {
    const auto found = std::ranges::find(record.results, sceneID, &RecordResult::scene_id);
    return found == record.results.end() ? nullptr : &*found;
}

int ACCOUNT::getStars(std::string_view arena_id) {
    const RecordResult* result = getRecordResult(arena_id);
    return result ? result->stars : 0;
}

int ACCOUNT::getStars() const {
    int total = 0;  // an edited save may hold any number
    for (const RecordResult& result : record.results) total = addSaturated(total, std::max(result.stars, 0));
    return total;
}

int ACCOUNT::getLevel() const {
    // 0 to 8 stars are level 1, and 9 stars make level 2.
    return getStars() / STARS_PER_RANK + 1;
}

int ACCOUNT::getCompleteSceneCount() const {
    const auto isComplete = [](const RecordResult& result) { return result.stars > 0; };
    return static_cast<int>(std::ranges::count_if(record.results, isComplete));
}

// Stars only ever rise, while failures count just the current run: after 3 stars, a try with 0
// leaves 3 and one failure, and the next try with a star clears the count.
void ACCOUNT::addResults(std::string_view scene_id, int stars) {
    RecordResult* result = getRecordResult(scene_id);
    if (!result) result = &record.results.emplace_back(RecordResult{std::string(scene_id), stars});
    result->stars = std::max(result->stars, stars);
    result->fails_inrow = stars > 0 ? 0 : addSaturated(result->fails_inrow, 1);
}

std::string ACCOUNT::ToString() const {
    return "ACCOUNT[ money=" + record.money.ToString() + "]";
}

// Without new stars a replay pays a tenth per star, so 100 with 2 stars gives 20, and never less
// than 1, even with no stars.
int ACCOUNT::GetMoney(int money, int stars, int starsLast) {
    return starsLast >= stars ? std::max(1, money * stars / 10) : shareOfNewStars(money, stars, starsLast);
}

int ACCOUNT::GetItemCount(int count, int stars, int starsLast) {
    return starsLast >= stars ? 0 : shareOfNewStars(count, stars, starsLast);
}

// Without new stars it gives a ninth per star: 900 with 3 stars scores 300. Otherwise thirds are
// paid, and the third star takes the remainder: of 1000, going from 0 to 1 star earns 333 and from
// 1 to 3 earns 667.
int ACCOUNT::GetScore(int scoreBase, int stars, int starsLast) {
    const int gained = stars - starsLast;
    if (gained == MOST_STARS) return scoreBase;
    if (gained <= 0 || gained > MOST_STARS) return scoreBase * stars / 9;
    const int third = scoreBase / MOST_STARS;
    return stars < MOST_STARS ? gained * third : scoreBase - (MOST_STARS - gained) * third;
}

// Counts from the day of the month and leaves out month and year, so two results compare only
// within one month.
float ACCOUNT::getSeconds(const std::tm& time) {
    return static_cast<float>(time.tm_mday * Tools::daySecs + time.tm_hour * Tools::hourSecs +
                              time.tm_min * Tools::minSecs + time.tm_sec);
}
