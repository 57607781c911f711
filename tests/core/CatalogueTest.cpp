/*
 * Checks the shipped catalogue of levels and the table of texts: that their data is complete, and
 * how lookups behave at the edges of a list, for unknown keys, after a change of language and with
 * a table from the data folder. Texts are looked up through lookUp(), which gives back the key
 * itself where nothing is found, so the completeness checks have to refuse the key as well as an
 * empty text.
 */
#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/PUBLIC.h"
#include "core/RecordLocalization.h"
#include "core/StoryLines.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Files.h"
#include "platform/net/Web.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace {

using LevelsTest = GameTest;
using LocalizationTest = GameTest;

StringLocalized lookUp(std::string_view key) {
    return RecordLocalization::getStringLoc(key);
}

TEST_F(LevelsTest, EveryLevelHasItsLinesAndTheirVoices) {
    // Set before the levels are read, because the name becomes part of the video address checked
    // below.
    web().server = "maker.test";
    // The counts are asserted first, since the loops would pass without checking anything if a
    // list were empty.
    ASSERT_EQ(LEVELS::GetLevelsCount("default"), 32);
    ASSERT_EQ(LEVELS::GetLevelsCount("bonus"), 2);
    for (const char* list : {"default", "bonus"}) {
        for (const RecordLevel& level : LEVELS::GetLevels(list)) {
            for (const std::string& clip : {level.audio_intro, level.audio_finish, level.audio_fail}) {
                EXPECT_TRUE(findAsset<AudioClip>("sounds/" + clip)) << clip;
            }
        }
    }
    const RecordLevel& level = *LEVELS::GetLevel("scene-25");
    EXPECT_EQ(level.txt_title.ru, "ВИРМА У РУЛЯ");
    EXPECT_EQ(level.pic, "pic-25");
    EXPECT_EQ(level.video, "http://maker.test/video/norrivel/10.mp4");
    // A level without a video gives an empty string, not an address with nothing behind the
    // server.
    EXPECT_EQ(LEVELS::GetLevel("scene-01")->video, "");
    EXPECT_EQ(LEVELS::GetLevel("bonus-2")->txt_finish.ru, "Ты отыскал все предметы! Отличная работа!");
}

TEST_F(LevelsTest, LookupsStayWithinTheLevelsOwnList) {
    EXPECT_EQ(LEVELS::GetNextLevel("bonus-1"), LEVELS::GetLevel(1, "bonus"));
    EXPECT_EQ(LEVELS::GetPreviousLevel("scene-10")->id, "scene-09");
    EXPECT_EQ(LEVELS::GetLevelByVisual("bonus-1")->id, "bonus-1");
    EXPECT_EQ(LEVELS::GetLevelIndex("bonus-2"), 1);
    EXPECT_EQ(LEVELS::GetLevelIndex("main"), -1);
    // In order: after the last level, before the first, an unknown id, a position equal to the
    // count, an unknown list, and a bonus level asked of LEVELS_, which does not find it.
    for (const RecordLevel* none :
         {LEVELS::GetNextLevel("scene-32"), LEVELS::GetPreviousLevel("bonus-1"), LEVELS::GetNextLevel("main"),
          LEVELS::GetLevel(32, "default"), LEVELS::GetLevel(0, "other"), LEVELS_::GetLevel("bonus-1")}) {
        EXPECT_EQ(none, nullptr);
    }
}

TEST_F(LevelsTest, TheLevelToPlayIsTheFirstGapAfterStars) {
    // The answer is the first level not yet won that follows a won one: 0 and 2 won give 1, and 30
    // won gives 31 although the earlier ones are open. Nothing follows 31, hence -1, and with no
    // wins it is 0.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0}, {{0, 1, 2, 3, 4}, 5}, {{0, 2}, 1}, {{31}, -1}, {{30}, 31}};
    for (const auto& [won, expected] : cases) {
        // A new account for each case, so that earlier wins do not count.
        ACCOUNT::account().create();
        for (const int position : won) ACCOUNT::account().addResults(LEVELS_::GetLevel(position)->id, 1);
        EXPECT_EQ(LEVELS::GetLastLevelIndex("default"), expected);
    }
}

TEST_F(LocalizationTest, FindsByKeyOrEnglishAndFallsBackToTheKey) {
    EXPECT_EQ(lookUp("sec").getString(), "сек");
    // Found by its English text; "sec" above is a key.
    EXPECT_EQ(lookUp("seconds").getString(), "секунд");
    EXPECT_EQ(lookUp("xyz"), (StringLocalized{"xyz", "xyz", "xyz"}));
    EXPECT_EQ(lookUp(""), StringLocalized());
    // An unknown language shows the English text.
    PUBLIC::language() = Language::Unknown;
    EXPECT_EQ(lookUp("loading").getString(), "LOADING...");
}

TEST_F(LocalizationTest, TasksAndRemindersHaveBothLanguagesAndShowWhatIsSpoken) {
    const auto shipped =
        XMLStoreClass::LoadFromResources<std::vector<StringLocalized>>("0-localizations.xml");
    ASSERT_TRUE(shipped);
    for (const StringLocalized& each : *shipped) {
        // "---" marks a text as not filled in and is refused like an empty one.
        EXPECT_THAT(each.getStringSet(), testing::Each(testing::Not(testing::AnyOf("", "---")))) << each.key;
    }
    for (const char* lines : {"tasks", "hints"}) {
        // The story files and the table hold the same Russian lines and must be changed together.
        for (const StoryLine& line : readStoryLines(lines))
            EXPECT_EQ(lookUp(line.id).ru, line.text) << line.id;
    }

    std::vector<std::string> keys = {"push-level"};
    for (const int day : {3, 7, 14}) {
        for (const char* part : {"title", "message"}) keys.push_back(fmt::format("push-day{}-{}", day, part));
    }
    for (const StoryLine& task : readStoryLines("tasks")) keys.push_back(task.id);
    // One level reminder plus a title and a message for each of three days makes 7; the other 38
    // are tasks.
    ASSERT_EQ(keys.size(), 7u + 38u);
    for (const std::string& key : keys) {
        EXPECT_THAT(lookUp(key).getStringSet(), testing::Each(testing::Not(testing::AnyOf("", "---", key))))
            << key;
    }
    EXPECT_EQ(lookUp("txt_action_anchor").ru, "Ещё нужен якорь");
}

TEST_F(LocalizationTest, ATableInTheDataFolderComesFirstUnlessItIsDamagedOrTooLarge) {
    const std::string table =
        "<ArrayOfStringLocalized><StringLocalized><key>loading</key><en>Wait</en><ru>Жди</ru>"
        "</StringLocalized></ArrayOfStringLocalized>";
    replaceFile("0-localizations.xml", table);
    EXPECT_EQ(lookUp("loading").ru, "Жди");
    // The folder's table has a single row. "time" is still found, but the rope task has lost its
    // English, which returns below once the table is refused.
    EXPECT_EQ(lookUp("time").ru, "время");
    EXPECT_EQ(lookUp("txt_action_rope").en, "");

    // Cut short, and whole but larger than a download may be.
    for (const std::string& damaged : {table.substr(0, 70), table + std::string(WebLimits().bytes, ' ')}) {
        replaceFile("0-localizations.xml", damaged);
        // Has to follow the replacing of the file, so that the table is read anew.
        restart();
        EXPECT_EQ(lookUp("loading").ru, "ЗАГРУЗКА...");
        EXPECT_EQ(lookUp("txt_action_rope").en, "Now find the rope");
    }
}

TEST_F(LocalizationTest, ACanvasTextFollowsTheLanguageAndTakesNewKeys) {
    Text& text = *load(R"(<object name="label"><Text text="score"/><TextLocalized/></object>)")->get<Text>();
    EXPECT_EQ(text.text, "баллы");
    PUBLIC::language() = Language::English;
    // The label shows Russian by now, yet it turns into the English for its first key, so that key
    // is remembered. A text written from outside is then taken as a new key.
    runFrames();
    EXPECT_EQ(text.text, "score");
    text.text = "loading";
    runFrames();
    EXPECT_EQ(text.text, "LOADING...");
}

}  // namespace
