/*
 * Tests how the player's account is stored, read back and changed. Calls on ACCOUNT alter a record
 * in memory, saving passes it through XMLStoreClass to a scrambled file, and restart() makes the
 * next reads come from that file. Tests that need a particular save therefore write it first and
 * restart before they look. The rest covers damaged files, numbers at the ends of int, failed
 * writes and the plain XML form.
 */
#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/StringLocalized.h"
#include "platform/base/Cipher.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using SaveTest = GameTest;

// The UTF-8 byte order mark. It stands before the Base64 text and has to be cut off before
// decoding.
const std::string MARK = "\xEF\xBB\xBF";
constexpr const char* SAVE = "account.save";

/// Scrambled by another program, with any filler and an odd last byte. It declares UTF-16, has a namespace
/// attribute and an unknown element, and lacks `money` and `soundOn`.
const std::string FOREIGN_SAVE =
    MARK +
    "PHA/dHimbexshCDtdkll6nLoc35puG+vbsw9VyJ5MdguuDCCIqggmGWEbo1jK293ZFBp5W5TZ0A91iJlddF02WYHLfQxcjasIv8/"
    "uj48DTUKpTxzUuRlS2OgbxVyHmQaQXZjzmNvb0t1/G4WdOogCXh5bYtsuG6hc4M6BWGsPbIi+3UkcqtuHjq4YREibT4fPK1zb2Wy"
    "eIM+6UaXRWZNtUG2TFBFLzx8L/ZzYmUceH4+lzzraFBhf3TePpwz1DypL0toF2HfdCE+CzwVcpdl6XM9dS5s23Qcc0E+aDxJUqBl"
    "ZGNkbzlyrmR4Uk5lXHNodSlsWHTXPlk8KnM1Y11lFG6HZdZfHGlDZKw+g3N3Y1hlYm5rZcItgTDKMSo8HC/mc6tjgWXKbgdlnF+f"
    "ac9k7z6yPDlzWHTsYTJyQHNsPssyRjwWL8hzsXS1YaVys3P6Pu086C/FUkdlqWNGbzVy/GRGUn9l3HPhdfds0nQjPhw87i9ycnJl"
    "/nMldWNsQ3SAc38+IDz2bWl1BXM9aSRjoE/mbto+WXTdcpZ1G2WJPFIvJ21VdRFz0mmRYxJPOm5BPrk8k2xqYUVuMWcBdelhemev"
    "ZXc+ikVIbpRnXGxnaZ5zPWiwPJEv8mwxYRFu12dAdQlhwmdKZTo+LDxrcLd1jnp/enZsLmXYX89pMHgmc0k+zzy8aTBuuXTCPk8y"
    "/jzjL1BpWm65dH0+EzwhaUNu73R8PnUweDzkL7BpvW5wdGQ+TzxwL0xwpHWReut6+WzfZdBfpmkoeDxz7z6rPJkvjVK9ZWFj2W/7"
    "cgdkckGPY+dje2/RdSZuiHTrPhZ4";

TEST_F(SaveTest, AFirstRunWritesANewSaveThatAnotherProgramCanRead) {
    const std::string file = readFile(SAVE).value();
    ASSERT_THAT(file, StartsWith(MARK));
    const std::string bytes = fromBase64(file.substr(MARK.size()));
    std::string xml;
    // The text lies in the bytes at even positions, and the odd ones between them are filler.
    for (size_t i = 0; i < bytes.size(); i += 2) xml += bytes[i];
    // Dropping white space makes the checks independent of indentation, which is why the expected
    // strings below contain none.
    std::erase_if(xml, [](char each) { return std::isspace(each); });

    EXPECT_THAT(xml, HasSubstr(R"(encoding="utf-16"?><RecordAccount><sex>UNKNOWN</sex><money><ingame>0<)"));
    EXPECT_THAT(xml, HasSubstr("</score><musicOn>true</musicOn><soundOn>true</soundOn>"
                               "<language>Unknown</language><xk>false</xk></RecordAccount>"));
    // The file holds Unknown, while the game falls back to Russian.
    EXPECT_EQ(PUBLIC::language(), Language::Russian);
    ACCOUNT::Save();
    // Saving an unchanged record gives different bytes, so comparing files can't tell whether the
    // account has changed.
    EXPECT_NE(readFile(SAVE), file);
    // A missing save counts as a first run, not as a damaged file to set aside.
    EXPECT_FALSE(readFile("account.save.bad"));
}

TEST_F(SaveTest, LoadsAnotherProgramsSave) {
    replaceFile(SAVE, FOREIGN_SAVE);
    restart();
    EXPECT_EQ(ACCOUNT::GetSex(), RecordAccount::SEX::FEMALE);
    EXPECT_EQ(ACCOUNT::GetStars("scene-01"), 2);
    EXPECT_THAT(ACCOUNT::GetPuzzle(), ElementsAre(2, 0));
    EXPECT_EQ(ACCOUNT::GetMoney(), Money());
    EXPECT_TRUE(ACCOUNT::GetMusicState());
    // An element that is absent reads as false, so this save is silent, although a newly made
    // account has its sound on.
    EXPECT_TRUE(ObjBase::mute());
    EXPECT_EQ(PUBLIC::language(), Language::English);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptBesideANewOne) {
    // The three fail at different stages: no content, text that can't be decoded, and XML that
    // breaks off. The cut at 403 keeps the 3 bytes of the mark and 400 Base64 characters, which
    // are 100 whole groups, so decoding works and the XML is what fails.
    for (const std::string& damaged : {std::string(), MARK + "not Base64!", FOREIGN_SAVE.substr(0, 403)}) {
        replaceFile(SAVE, damaged);
        restart();
        EXPECT_EQ(readFile("account.save.bad"), damaged);
        // Sound is on in a new account but off when the element is missing, so this tells a new
        // record from a partly read one.
        EXPECT_TRUE(XMLStoreClass::LoadFromEncrypted<RecordAccount>(SAVE).value().soundOn);
    }
}

TEST_F(SaveTest, NoGarbledSaveCrashesTheReader) {
    for (size_t at = 0; at < FOREIGN_SAVE.size(); at += 7) {
        std::string garbled = FOREIGN_SAVE;
        // Changes one character of a new copy in each round, starting within the mark. The range
        // from A to z also spans six signs that Base64 does not use, so both undecodable text and
        // wrong bytes can arise.
        garbled[at] = static_cast<char>(dice().below('A', 'z'));
        replaceFile("garbled", garbled);
        EXPECT_NO_THROW(XMLStoreClass::LoadFromEncrypted<RecordAccount>("garbled"));
    }
}

TEST_F(SaveTest, KeepsTheBestStarsAndCountsFailuresInARow) {
    // Zero stars add one failure, and a play with stars clears the count. The best result does not
    // drop: one star after two leaves the best at 2 but still resets the failures.
    const struct {
        int stars, best, fails;
    } plays[] = {{0, 0, 1}, {0, 0, 2}, {2, 2, 0}, {0, 2, 1}, {1, 2, 0}, {3, 3, 0}};
    for (const auto& play : plays) {
        ACCOUNT::AddResults("scene-03", play.stars);
        // Reloads after every play, so the values compared have been through the file.
        restart();
        EXPECT_EQ(ACCOUNT::GetStars("scene-03"), play.best);
        EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-03"), play.fails);
    }
    ACCOUNT::AddResults("scene-04", 0);
    ACCOUNT::AddResults("scene-09", 3);
    // Nine stars make a level. Here there are 3 + 0 + 3 = 6, and the next three bring 9, which
    // gives 9 / 9 + 1 = 2.
    EXPECT_EQ(ACCOUNT::GetLevel(), 1);
    ACCOUNT::AddResults("scene-10", 3);
    EXPECT_EQ(ACCOUNT::GetLevel(), 2);
    // Scenes 03, 09 and 10 have stars. Scene 04 was played without earning one and does not count.
    EXPECT_EQ(ACCOUNT::GetCompleteSceneCount(), 3);
    // Stars in scene-03 go with an open scene-04, whose own lack of stars goes with a locked
    // scene-05. A gap is possible: scene-03 is open while scene-02 is not.
    for (const char* id : {"scene-01", "bonus-1", "scene-03", "scene-04"})
        EXPECT_TRUE(ACCOUNT::IsLevelUnlocked(id));
    for (const char* id : {"scene-02", "bonus-2", "scene-05"}) EXPECT_FALSE(ACCOUNT::IsLevelUnlocked(id));
}

TEST_F(SaveTest, NumbersEditedToTheEndsOfIntStopThereInsteadOfOverflowing) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    const RecordAccount edited{.money = {MOST, LEAST, 0},
                               .score = MOST,
                               .results = {{"scene-01", MOST, MOST},
                                           {"scene-02", MOST, LEAST},
                                           {"scene-03", LEAST, 0},
                                           {"scene-04", 2, 0}},
                               .musicOn = true,
                               .soundOn = true};
    XMLStoreClass::SaveToEncrypted(edited, SAVE);
    restart();
    // The exact sum is MOST + MOST + LEAST + 2, which is one more than int can hold. Limiting
    // after each addition would end at 1 instead, by way of MOST, MOST and -1.
    EXPECT_EQ(ACCOUNT::GetStars(), MOST);
    EXPECT_EQ(ACCOUNT::GetLevel(), MOST / 9 + 1);

    ACCOUNT::AddResults("scene-01", 0);
    ACCOUNT::AddResults("scene-02", 0);
    ACCOUNT::AddResults("scene-03", 0);
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-01"), MOST);
    // A negative count is still raised by one, as only the upper end needs a stop here.
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-02"), LEAST + 1);
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-03"), 1);
    // The new result of 0 beats the stored negative one.
    EXPECT_EQ(ACCOUNT::GetStars("scene-03"), 0);

    ACCOUNT::AddScore(1);
    ACCOUNT::AddMoney({1, -1, 0});
    // Subtracting LEAST can't be done by adding its opposite, because int has no such value. Both
    // amounts push further past the ends and must stop there.
    ACCOUNT::DecMoney({LEAST, MOST, 0});
    EXPECT_EQ(ACCOUNT::GetScore(), MOST);
    EXPECT_EQ(ACCOUNT::GetMoney(), (Money{MOST, LEAST, 0}));
}

TEST_F(SaveTest, MoneyIsSavedAndAnnouncedButSettingsWaitForASave) {
    ACCOUNT::AddMoney({10, 1, 0});
    // Taking away -2 adds 2 to special, and 10 - 3 leaves 7 in ingame.
    ACCOUNT::DecMoney({3, 0, -2});
    ACCOUNT::SetMusicState(false);
    // Goes back to the saved account. The money survives because its changes were saved at once,
    // while the music setting was not and returns to true.
    ACCOUNT::Reset();
    EXPECT_EQ(ACCOUNT::GetMoney().ToString(), "Money[ ingame=7 real=1 special=2]");
    // Only real is greater, 1 against 0, and that is enough although the other two are far below
    // 500.
    EXPECT_TRUE(ACCOUNT::GetMoney().More({500, 0, 500}));
    EXPECT_TRUE(ACCOUNT::GetMusicState());
    EXPECT_THAT(messages, ElementsAre("MESSAGE_ACCOUNT_CHANGED", "MESSAGE_ACCOUNT_CHANGED"));
}

TEST_F(SaveTest, AFailedSaveLeavesTheFileAndTheGameGoesOn) {
    const std::optional<std::string> before = readFile(SAVE);
    // Blocks the name used for the replacement file with a directory that is not empty, so the
    // save fails before it touches the old file.
    std::filesystem::create_directories(std::string(SAVE).append(REPLACEMENT_SUFFIX) + "/in-the-way");

    EXPECT_THAT(ACCOUNT::Save, testing::ThrowsMessage<SaveError>(
                                   testing::StrEq("Could Not Serialize object to account.save")));
    // Catches and logs the error that a direct call to Save lets through. The stars stay in memory
    // although they did not reach the file.
    trySaving([] { ACCOUNT::AddResults("scene-01", 3); });
    EXPECT_THAT(logged, Contains(StartsWith("Could Not Serialize object to account.save")));
    EXPECT_EQ(ACCOUNT::GetStars("scene-01"), 3);
    EXPECT_EQ(readFile(SAVE), before);

    // The directory still blocks writing, so after this restart there is neither a save to read
    // nor a way to make one, and the game runs on defaults.
    std::filesystem::remove(SAVE);
    restart();
    EXPECT_TRUE(ACCOUNT::GetSoundState());
    EXPECT_FALSE(ACCOUNT::account().Exist());
}

TEST_F(SaveTest, OnlyThePlainFormKeepsLettersOutsideAscii) {
    const StringLocalized record{"key", "yes", "да"};
    XMLStoreClass::SaveToXml(record, "plain");
    XMLStoreClass::SaveToEncrypted(record, "scrambled");
    EXPECT_THAT(readFile("plain").value(), StartsWith(MARK + R"(<?xml version="1.0" encoding="utf-8")"));
    EXPECT_EQ(XMLStoreClass::LoadFromXml<StringLocalized>("plain"), record);
    // Each letter becomes one question mark: the word has two letters but four bytes in UTF-8.
    EXPECT_EQ(XMLStoreClass::LoadFromEncrypted<StringLocalized>("scrambled").value().ru, "??");
    // A file whose content is another type gives no value.
    EXPECT_FALSE(XMLStoreClass::LoadFromXml<Money>("plain"));

    XMLStoreClass::SaveToXml(nullptr, "plain");
    // Saving null removes the file, and doing so again when it is already gone must be harmless.
    XMLStoreClass::SaveToXml(nullptr, "plain");
    EXPECT_EQ(XMLStoreClass::LoadAndSave(StringLocalized{"default"}, "plain").key, "default");
    // The default was returned without being written.
    EXPECT_FALSE(readFile("plain"));

    device().platform = Device::Platform::Android;
    EXPECT_EQ(XMLStoreClass::getPath(), device().dataFolder() + "/");
}

}  // namespace
