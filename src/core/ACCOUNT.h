#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordAccount.h"
#include "core/XMLStoreClass.h"
#include "platform/base/Math.h"

/// The player's save, loaded on first use. Only the operations that say so write it; they throw `SaveError`
/// when they can't, with the change kept in memory. The game calls them through `trySaving`.
class ACCOUNT : public XMLStoreClass {
public:
    static constexpr const char* MESSAGE_CHANGED = "MESSAGE_ACCOUNT_CHANGED";
    static constexpr const char* APP_ID = "vovu.plimboki.norrivel";
    static constexpr int build = 29;

    static std::string version();
    /// This game's page in the app store.
    static std::string GetStoreURL();

    static ACCOUNT& account();
    static void Save() { account().save(); }
    /// Forgets the save in memory; the next operation reads the file anew.
    static void Reset();

    // Results

    /// Notes a play, and saves. One without stars is a failure; the best stars always stay.
    static void AddResults(std::string_view scene_id, int stars);
    static void AddResults(const RecordResult& result) { AddResults(result.scene_id, result.stars); }
    /// None for a level that was never played.
    static std::optional<RecordResult> GetResults(std::string_view scene_id);
    static int GetStars(std::string_view arend_id) { return account().getStars(arend_id); }
    static int GetStars() { return account().getStars(); }
    static int GetFailsInRow(std::string_view scene_id);
    static int GetCompleteSceneCount() { return account().getCompleteSceneCount(); }
    static int GetSolvedNumber() { return GetCompleteSceneCount(); }
    /// The player's rank, from 1.
    static int GetLevel() { return account().getLevel(); }
    /// Whether the level has stars, is the first of its list, or follows one with stars.
    static bool IsLevelUnlocked(std::string_view level_id);

    // Score and money

    static int GetScore() { return account().record.score; }
    static void AddScore(int count) { account().record.score = addSaturated(account().record.score, count); }
    static Money& GetMoney() { return account().record.money; }
    /// These save, and then send `MESSAGE_CHANGED`.
    static void AddMoney(const Money& dMoney);
    static void DecMoney(const Money& dMoney) {
        AddMoney({subtractSaturated(0, dMoney.ingame), subtractSaturated(0, dMoney.real),
                  subtractSaturated(0, dMoney.special)});
    }

    // Settings

    static bool GetXK() { return account().record.xk; }
    static bool GetMusicState() { return account().record.musicOn; }
    static void SetMusicState(bool on) { account().record.musicOn = on; }
    static bool GetSoundState() { return account().record.soundOn; }
    static void SetSoundState(bool on) { account().record.soundOn = on; }
    static Language language() { return account().record.language; }
    static void SetLanguage(Language language) { account().record.language = language; }
    static RecordAccount::SEX GetSex() { return account().record.sex; }
    static void SetSex(RecordAccount::SEX sex) { account().record.sex = sex; }
    static std::vector<int> GetPuzzle() { return account().record.puzzle_ixs; }
    static void SetPuzzle(std::vector<int> puzzle_ixs) {
        account().record.puzzle_ixs = std::move(puzzle_ixs);
    }

    // The instance

    ACCOUNT() { load(); }

    /// Reads the file and applies its language and sound switch. When there is none to read and no record is
    /// held yet, begins a new save; an unreadable file is first set aside as "account.save.bad".
    void load();
    void save();
    void create();
    bool Exist() const { return fileExist; }

    /// Null for a level that was never played. Good until the next result is added.
    RecordResult* getRecordResult(std::string_view sceneID);
    int getStars(std::string_view arena_id);
    int getStars() const;
    int getLevel() const;
    int getCompleteSceneCount() const;
    void addResults(std::string_view scene_id, int stars);
    std::string ToString() const;

private:
    static const char* getFileName() { return "account.save"; }
    static void setUnreadableFileAside();

    // What a play with `stars` earns of a level's whole reward, when the best before it was `starsLast`.
    static int GetMoney(int money, int stars, int starsLast);
    static int GetItemCount(int count, int stars, int starsLast);
    static int GetScore(int scoreBase, int stars, int starsLast);
    /// Seconds within the month.
    static float getSeconds(const std::tm& time);

    RecordAccount record;
    bool hasRecord = false;
    bool fileExist = false;
};
