/*
 * Checks the list of other apps and its icons: loading from the server, answering from memory or
 * from files, the limits on size and number, and the rows on the screen. The fixture serves a list
 * of three icons; ask() stores each answer in answers, apps and icons, and loadIcons() asks, waits
 * and samples one pixel of each icon. A restart empties the memory but keeps the files, so many
 * tests load once, restart, disturb or stop the server and expect the same icons again.
 */
#include <chrono>

#include "hostile-server/HostilePictures.h"

#include "platform/ui/Image.h"
#include "services/IconCache.h"
#include "services/OtherAppItem.h"
#include "services/OtherApps.h"
#include "services/ServicesTest.h"
#include "support/Screenshot.h"
#include "support/TestVideo.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsNull;

namespace {

constexpr const char* LIST = "/other-apps/other-apps.xml";
// Stands for a missing icon in the result of loadIcons(), so that each app keeps its place in the
// list of colours.
constexpr Pixel NO_ICON{};

class OtherAppsTest : public ServicesTest {
protected:
    OtherAppsTest() {
        server.serve("/other-apps/red.png", png(RED));
        server.serve("/elsewhere/blue.png", png(BLUE, 300, 200));
        // One icon is named relative to the list's folder, one has a full address, and one does
        // not exist.
        serveList({"red.png", server.address("/elsewhere/blue.png"), "missing.png"});
    }

    // Replaces the list on the server and also returns its text, so that a test can serve it
    // damaged.
    std::string serveList(const std::vector<std::string>& icon_urls) {
        RecordApps list;
        for (const std::string& url : icon_urls) list.apps.push_back({.app_name = "Игра", .icon_url = url});
        server.serve(LIST, toXml(list));
        return toXml(list);
    }

    // The answer comes only while the owner lives; a test that wants to see it lost passes an
    // object of its own and destroys it.
    void ask(const Tracked& owner = content()) {
        OtherApps::GetApps(owner, [this](const RecordApps& givenList, const OtherApps::Icons& givenIcons) {
            ++answers;
            apps = givenList.apps;
            icons = givenIcons;
        });
    }
    /// Asks, waits for the one answer, and gives the colours of its icons.
    std::vector<Pixel> loadIcons() {
        // ask() counts upwards, so the count has to start at 0 for the check that exactly one
        // answer came.
        answers = 0;
        ask();
        settle();
        EXPECT_EQ(answers, 1);
        std::vector<Pixel> colors;
        for (const Asset<Texture>& icon : icons)
            colors.push_back(icon ? icon->readPixels().at(16, 16) : NO_ICON);
        return colors;
    }

    int answers = 0;
    std::vector<RecordAppsData> apps;
    OtherApps::Icons icons;
};

TEST_F(OtherAppsTest, TheServerIsAskedOnceAnHour) {
    EXPECT_THAT(loadIcons(), ElementsAre(RED, BLUE, NO_ICON));
    EXPECT_TRUE(std::filesystem::exists("red.png.png"));
    const OtherApps::Icons first = icons;
    ask();
    // The answer is there without waiting, since the list is still in memory, and it holds the
    // very same textures.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(icons, first);

    serveList({});
    // With the memory cleared, the files answer: they are less than an hour old, so the list now
    // empty on the server is not fetched.
    OtherApps::ClearApps();
    EXPECT_THAT(loadIcons(), ElementsAre(RED, BLUE, NO_ICON));
    EXPECT_EQ(apps[0].app_name, "Игра");
    EXPECT_EQ(requestsFor(LIST), 1);
    EXPECT_EQ(requestsFor("/other-apps/red.png"), 1);

    // One second more than an hour, on the engine's own time as well as on the clock that skip()
    // moves. Only now is the empty list fetched.
    engine().time += 3601;
    skip(3601);
    EXPECT_THAT(loadIcons(), IsEmpty());
}

TEST_F(OtherAppsTest, AfterAnyMishapTheListAndItsIconsComeFromTheCache) {
    loadIcons();
    // From here on the server's list names another icon, so a damaged answer taken for a good one
    // would show in the result.
    const std::string other = serveList({"other.png"});
    std::string nearlyEightMiB = "<RecordApps><apps>";
    // Each empty entry has 17 characters, so 490,000 of them make 8,330,000 bytes, just under the
    // 8,388,608 of 8 MiB.
    for (int i = 0; i < 490'000; ++i) nearlyEightMiB += "<RecordAppsData/>";
    nearlyEightMiB += "</apps></RecordApps>";
    const std::function<void(const std::string&)> mishaps[] = {
        [&](auto& path) { server.serve(path, "<html><body>Please sign in</body></html>"); },
        [&](auto& path) { server.serve(path, other, 500); },
        [&](auto& path) { server.serve(path, other.substr(0, other.size() - 20)); },
        [&](auto& path) { server.serve(path, png(GREEN).substr(0, 50)); },
        [&](auto& path) { server.cutOff(path, other); },
        [&](auto& path) { server.flood(path); },
        [&](auto& path) { stall(path); },
        [&](auto& path) { server.serve(path, other, 404); },
        [&](auto& path) { server.serve(path, nearlyEightMiB); },
        [&](auto& path) { server.serve(path, testPhoto().substr(0, testPhoto().size() - 20)); },
        [&](auto&) { server.stop(); },
    };
    // Each mishap strikes both the list and one of its icons. Stopping the server is the last of
    // them, because it cannot serve anything for another round.
    for (const auto& mishap : mishaps) {
        restart();
        for (const char* path : {LIST, "/other-apps/red.png"}) mishap(path);
        EXPECT_THAT(loadIcons(), ElementsAre(RED, BLUE, NO_ICON)) << "mishap " << &mishap - mishaps;
    }
}

TEST_F(OtherAppsTest, ASpoiledCachedIconCostsNoMoreThanAGoodOne) {
    loadIcons();
    // Each case spoils the cached file of the first icon. Where the picture itself is still whole
    // it shows green; otherwise the icon is missing, and the others are not affected.
    const struct {
        const char* name;
        std::function<void(const char* file)> spoil;
        Pixel shown;
    } spoilings[] = {
        {"a length of 2 GiB", [](auto file) { replaceFile(file, hostile::declaringChunk("tEXt", 64, 0)); },
         NO_ICON},
        {"texts", [](auto file) { replaceFile(file, hostile::packedTexts(64, 0x00FF00, 8, 8 << 20)); },
         GREEN},
        {"a long stream", [](auto file) { replaceFile(file, hostile::longStream(64, 0x00FF00, 64 << 20)); },
         GREEN},
        {"3 GiB", [](auto file) { std::filesystem::resize_file(file, uintmax_t{3} << 30); }, NO_ICON},
    };
    for (const auto& each : spoilings) {
        restart();
        each.spoil("red.png.png");
        // Without a server the spoiled file cannot be replaced by a fresh download.
        server.stop();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(loadIcons(), ElementsAre(each.shown, BLUE, NO_ICON)) << each.name;
        // The limit covers the whole load of the list and its icons, so the huge sizes claimed or
        // held by the file may not be read through or allocated.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << each.name;
    }
}

TEST_F(OtherAppsTest, AnIconMayBeAJpegOfASaneSize) {
    std::string huge = testPhoto();
    // FF C0 marks the header of a baseline JPEG's frame. After the marker come two bytes of length
    // and one of precision, so height and width begin at offset 5, with two bytes each. F0F0 makes
    // both of them 61,680.
    const size_t frameHeader = huge.find("\xff\xc0");
    huge.replace(frameHeader + 5, 4, "\xf0\xf0\xf0\xf0");  // its height and width
    server.serve("/other-apps/photo.jpg", testPhoto());
    server.serve("/other-apps/huge.jpg", huge);
    serveList({"photo.jpg", "huge.jpg"});
    // A JPEG does not keep colours exactly, so they are compared with Shows and not for equality.
    EXPECT_THAT(loadIcons(), ElementsAre(Shows(BLUE), NO_ICON));
    ASSERT_TRUE(icons[0]);
    EXPECT_THAT(icons[0]->readPixels().at(127, 127), Shows(RED));

    restart();
    server.stop();
    // The refused picture must not turn up from the cache either.
    EXPECT_THAT(loadIcons(), ElementsAre(Shows(BLUE), NO_ICON));
}

TEST_F(OtherAppsTest, AHugeIconIsDecodedBesideTheFramesAndKeptSmall) {
    server.serve("/other-apps/huge.png", png(GREEN, 4096, 4096));
    serveList({"huge.png", "red.png"});
    // loadIcons() would run the frames itself, and here each of them has to be timed.
    ask();
    double longest = 0;
    // Ends with the answer, or after ten seconds if none comes.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         answers == 0 && std::chrono::steady_clock::now() < end;) {
        // The waiting for the network is kept outside the measured time, so that only the work of
        // the frame counts.
        web().wait();
        const auto start = std::chrono::steady_clock::now();
        engine().frame(FRAME);
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ASSERT_EQ(answers, 1);
    // The picture has almost 16.8 million pixels. Decoding it within a frame would make that frame
    // much longer than the others.
    EXPECT_LT(longest, 30);
    ASSERT_TRUE(icons[0]);
    EXPECT_EQ(icons[0]->size(), Vec2(IconCache::SIDE, IconCache::SIDE));
    EXPECT_EQ(icons[0]->readPixels().at(64, 64), GREEN);
    // The file is stored at the small size too, so later runs do not have to decode the large
    // picture again.
    EXPECT_EQ(Bitmap::sizeOfPng(readFile("huge.png.png").value()),
              glm::ivec2(IconCache::SIDE, IconCache::SIDE));

    restart();
    server.stop();
    EXPECT_THAT(loadIcons(), ElementsAre(GREEN, RED));
}

TEST_F(OtherAppsTest, WithoutAServerTheBuiltInAppsAreListed) {
    // An empty server address means that nothing is requested, and the last check confirms it. The
    // built-in list still gets written to its file.
    web().server = "";
    loadIcons();
    EXPECT_EQ(apps.size(), 3u);
    EXPECT_THAT(icons, Each(IsNull()));
    EXPECT_TRUE(std::filesystem::exists("other-apps.xml"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(OtherAppsTest, AnIconsNameLeadsNowhereOutsideTheDataFolder) {
    // The data folder is moved one level down, so that a file named ../x would land in a folder
    // the test can look into.
    const std::filesystem::path outside = dataFolder.path(), inside = outside / "data";
    create_directory(inside);
    current_path(inside);
    server.serve("/x", png(GREEN));
    serveList({"../x"});
    EXPECT_THAT(loadIcons(), ElementsAre(GREEN));
    // Only the folder data itself may be there; a second entry would be an icon that got out.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);

    // The icon was still saved somewhere inside, since it is found again without the server.
    restart();
    server.stop();
    EXPECT_THAT(loadIcons(), ElementsAre(GREEN));
}

TEST_F(OtherAppsTest, AllWhoStillWaitAreAnsweredByOneLoad) {
    Object& gone = Object::create("gone");
    ask();
    ask(gone);
    ask();
    gone.destroy();
    // Clearing the list during a load must neither forget those who wait nor start a second load.
    // Of the three who asked, only the one whose owner is gone gets no answer.
    OtherApps::ClearApps();
    settle();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(requestsFor(LIST), 1);
}

TEST_F(OtherAppsTest, AListOfThousandsCostsNoMoreThanItsFirstApps) {
    RecordApps list;
    for (int i = 0; i < 3000; ++i) {
        const std::string icon_url = fmt::format("{}.png", i);
        // The store address is needed, because the screen leaves out apps without one.
        list.apps.push_back(
            {.app_name = std::to_string(i), .icon_url = icon_url, .googleplay = "https://a.example"});
        if (i < 60) server.serve("/other-apps/" + icon_url, png(RED));
    }
    server.serve(LIST, toXml(list));
    open("other-apps");
    size_t mostTransfers = 0;
    // Both have to be idle: a picture may still be decoding after its download has ended.
    ASSERT_TRUE(runOnlineUntil([&] {
        mostTransfers = std::max(mostTransfers, web().transfers());
        return !web().busy() && !pictures().busy();
    }));
    runFor(1);
    // Equality shows that the downloads run side by side up to the limit and never above it.
    EXPECT_EQ(mostTransfers, Web::MOST_TRANSFERS);
    const auto fromTheList = [](const std::string& path) { return path.starts_with("/other-apps/"); };
    // One request for the list and one for each app that counts; the icons of all the others are
    // never asked for.
    EXPECT_EQ(std::ranges::count_if(server.requests(), fromTheList), 1 + OtherApps::MOST_APPS);

    const auto rows = game().object().getAllBelow<OtherAppItem>();
    ASSERT_EQ(rows.size(), OtherApps::MOST_APPS);
    EXPECT_EQ(rows.back()->textTitle->text, std::to_string(OtherApps::MOST_APPS - 1));
    EXPECT_THAT(rows.back()->icon->texture->readPixels().at(16, 16), RED);

    const auto began = std::chrono::steady_clock::now();
    runFrames(30);
    // Averaged over 30 frames, a frame with the full list on the screen has to stay under 8
    // milliseconds.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 30, 0.008);
}

TEST_F(OtherAppsTest, ARowShowsItsAppAndTellsOfATap) {
    openEmptyScreen();
    runFor(1);
    const Ref<Object> canvas = load(R"(<object><Canvas/><object template="OTHER-APP-ROW"/></object>)");
    OtherAppItem& row = *canvas->getBelow<OtherAppItem>();
    std::string tapped;
    row.onTap = [&](const std::string& app_id) { tapped = app_id; };
    // Rows alternate in colour by their index: 0 takes the even colour and 1 the other. The row is
    // filled twice, so Set has to replace what it showed before.
    for (const int index : {0, 1}) {
        row.Set({.app_id = "kite", .app_name = "Змей 🪁"}, nullptr, index);
        EXPECT_EQ(row.bg->color, index == 0 ? row.bgEvenColor : row.bgNoevenColor);
    }
    runFrames();
    finger.tap({0, 0});
    EXPECT_EQ(tapped, "kite");
    // The name has Cyrillic letters and an emoji, and must reach the title unchanged.
    EXPECT_EQ(row.textTitle->text, "Змей 🪁");
}

}  // namespace
