/*
 * Exercises the small helpers the game shares: random bags, sorting and formatting, menus, id
 * lists, clip sets, XML copies, DES and the export of texts. The tests are independent of one
 * another, and most of their cases are edges such as empty ranges, overflow, rounding, duplicates
 * and malformed input.
 */
#include "core/AudioClipSet.h"
#include "core/DesHelper.h"
#include "core/GameRecords.h"
#include "core/IdDataList.h"
#include "core/Tools.h"
#include "core/XMLStoreClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Files.h"
#include "platform/device/Screen.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using HelpersTest = GameTest;

// The upper bound is left out, so 2 to 5 yields 2, 3 and 4, each once before one returns. An empty
// range gives 0.
TEST_F(HelpersTest, ABagYieldsItsRangeOnceARound) {
    Randomizer bag(2, 5);
    for (int round = 0; round < 5; ++round) {
        EXPECT_THAT((std::vector{bag.GetRandom(), bag.GetRandom(), bag.GetRandom()}),
                    UnorderedElementsAre(2, 3, 4));
    }
    EXPECT_EQ(Randomizer(5, 5).GetRandom(), 0);
}

TEST_F(HelpersTest, SortsByTheNumbersInNames) {
    // The number is the last part of the name, without its extension. A minus is a sign only where
    // nothing stands before it: " -12 " is -12, but "a-b-3" is 3. No number, or one too large for
    // an int, counts as 0.
    const std::pair<const char*, int> names[] = {
        {"scene-07", 7}, {"item_12.png", 12}, {" -12 ", -12}, {"+4", 4},  {"star", 0},
        {"a-b-3", 3},    {"a-5_x", 0},        {"a_1 2", 2},   {"a:6", 6}, {"a-99999999999", 0}};
    for (const auto& [name, number] : names) EXPECT_EQ(PUBLIC::getIndex(name), number) << name;

    Object& parent = Object::create("parent");
    for (const char* name : {"a-2", "b-2", "p-10", "x"}) Object::create(name, parent);
    std::string order;
    for (const Ref<Object>& each : PUBLIC::SortByIndex(parent.children())) order += each->name + " ";
    // x has no number and comes first as 0. a-2 and b-2 are equal and come out in the reverse of
    // their creation.
    EXPECT_EQ(order, "x b-2 a-2 p-10 ");
}

TEST_F(HelpersTest, FormatsTextsTimesAndNumbers) {
    // Widths count letters, not bytes: seven Cyrillic letters and spaces fit a width of 7. Words
    // longer than the line stay whole. Short numbers are cut, not rounded, so 999999 is 999K,
    // while seconds are rounded up: 4.2 gives 5, and 119.5 gives 120, or 02:00.
    const std::pair<std::string, const char*> cases[] = {
        {PUBLIC::formatString("ааа ббб ввв", 7), "ааа ббб\nввв"},
        {PUBLIC::formatString("aaa b\n\nabcdefgh ij", 4), "aaa\nb\n\nabcdefgh\nij"},
        {PUBLIC::formatString("abcdefgh", 5), "abcdefgh"},
        {PUBLIC::formatString("", 5), ""},
        {PUBLIC::insertString("a%b%c", '%', "-"), "a-b"},
        {ObjBase::intToString(1234567), "1 234 567"},
        {ObjBase::intToString(-123), "-123"},
        {Tools::IntToString(9999), "9999"},
        {Tools::IntToString(12399), "12.3K"},
        {Tools::IntToString(999999), "999K"},
        {Tools::IntToString(1234567), "1.23M"},
        {Tools::IntToString(2000000), "2M"},
        {Tools::SecondsToString(4.2f, true, false), "5 secs"},
        {Tools::SecondsToString(65.5f, false, false), "01 06"},
        {Tools::SecondsToString(119.5f, true, false), "02:00"},
        {Tools::SecondsToString(3900, true, false), "1hours_short 05mins_short"},
        {Tools::SecondsToString(2 * 86400 + 5 * 3600, true, true), "2days_long_2 05hours_long_3"},
        {Tools::DefaultURLSfx(), "?p=4228320"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(HelpersTest, FindsTheWorldPointUnderACanvasElement) {
    // At this size the element's place on the canvas and the point in the world have the same
    // coordinates.
    screen().fitInto(2048, 1536);
    const Ref<Object> canvas = load(R"(<object name="canvas"><Canvas/>
        <object name="dot" position="100 -50"><RectTransform/></object></object>)");
    EXPECT_THAT(Tools::PosInWorld(*canvas->child(0)), IsNear(100, -50));
}

TEST_F(HelpersTest, AMenuIsMadeOnceWhileItLives) {
    // The object in the template has another name, so the menu must be found again by the name it
    // was opened with.
    provide("templates/MENU.xml", R"(<object name="other"/>)");
    const Ref<Object> menu = PUBLIC::OpenMenu("MENU", 30.0f);
    EXPECT_EQ(menu->parent(), camera);
    // A distance of 30 from a camera at -500.
    EXPECT_THAT(menu->position(), IsNear(0, 0, -470));
    // The same menu is moved under root instead of a second one being made.
    EXPECT_EQ(PUBLIC::GetMenu("MENU", *root), menu);
    EXPECT_THAT(menu->position(), IsNear(0, 0, 10));
    // Once destroyed, the menu is made anew, and with true it comes back inactive.
    menu->destroy();
    EXPECT_FALSE(PUBLIC::OpenMenu("MENU", true)->active());
}

TEST_F(HelpersTest, AnIdListKeepsOrderAndFirstTimes) {
    IdDataList list;
    list.Add({{1, 10}, {2, 20}});
    // Id 2 is there already and keeps its first time, 20, not 99.
    list.Add({{2, 99}, {3, 30}, {4, 5}});
    EXPECT_EQ(list.GetTime(2), 20);
    list.Remove(2);
    // Drops what is earlier than 10: id 4 with time 5 goes, while id 1 with exactly 10 stays.
    list.RemoveAtTime(10);
    EXPECT_THAT(list.GetList(), ElementsAre(IdData{1, 10}, IdData{3, 30}));
    // Gives back those of the passed entries that the list lacks: 3 is present, 2 was removed.
    EXPECT_THAT(list.Compare({{3, 0}, {2, 0}}), ElementsAre(IdData{2, 0}));
    EXPECT_EQ(list.GetTime(2), -1);
}

TEST_F(HelpersTest, AClipSetWaitsForSilenceAndPlaysAllItsClips) {
    AudioClipSet set{{loadAsset<AudioClip>("effects/pop"), loadAsset<AudioClip>("effects/click")},
                     root->add<ObjBase>()};
    set.Play();
    const AudioSource& source = *root->get<AudioSource>();
    const Asset<AudioClip> first = source.clip();
    // Ignored, since the first clip is still sounding. After Stop() the next Play() takes the
    // other clip.
    set.Play();
    EXPECT_EQ(source.clip(), first);
    set.Stop();
    set.Play();
    EXPECT_NE(source.clip(), first);
}

TEST_F(HelpersTest, AnArenaKeepsItsAwardsThroughXml) {
    const RecordArena arena = XMLStoreClass::Clone(RecordArena{.awards = {{{1, 2, 3}, "key", 4}}});
    // Awards are numbered from 1, so with a single one both 0 and 2 are out of range and give
    // null.
    EXPECT_EQ(arena.getAward(0), nullptr);
    EXPECT_EQ(arena.getAward(2), nullptr);
    EXPECT_EQ(arena.getAward(1)->ToString(),
              "RecordAward[ money=Money[ ingame=1 real=2 special=3], item_id=key, item_count=4 ]");
}

TEST_F(HelpersTest, DesGivesTheKnownAnswers) {
    EXPECT_EQ(DesHelper::TestEncrypt("0123456789abcdef", "133457799BBCDFF1"), "85E813540F0AB405");
    // The short text is filled up with zeros to a block of eight bytes.
    EXPECT_EQ(DesHelper::TestEncrypt("80", "0101010101010101"), "95F8A5E5DD31D900");
    EXPECT_NO_THROW(DesHelper::TestMac());
    EXPECT_THROW(DesHelper::GetWorkingKey("12345678", "1234567"), std::invalid_argument);
    // An odd number of digits, and a character that is no hex digit.
    for (const char* hex : {"0aF", "0g"})
        EXPECT_THROW(HexHelper::HexStringToByteArray(hex), std::invalid_argument);
}

TEST_F(HelpersTest, TheExportAppendsTheStorysTexts) {
    // The old line shows that the export adds to the file and does not overwrite it. Loading the
    // component is enough to run it.
    replaceFile("text-tasks-ru.txt", "old\n");
    load("<object><TMP_ExportLevels/></object>");
    EXPECT_THAT(readFile("text-tasks-ru.txt").value(),
                testing::StartsWith("old\nLevels:\n\nid: scene-01\ntitle: КУСОЧКИ КАРТЫ\nintro: Однажды"));
}

}  // namespace
