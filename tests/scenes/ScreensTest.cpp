/*
 * Drives the title, the end, the list of other apps, a film scene and the preloader as whole
 * scenes and checks where each one leads. Tests open a screen with show(), click an object found
 * by its name and read the leaving message through destination(), so a screen is judged by that
 * message and not by the scene that would follow. PreloadTest works differently: it starts on
 * FIRST_SCENE and puts in a fake expansion downloader, whose fields a test changes while the scene
 * runs.
 */
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Services.h"
#include "platform/video/Videos.h"
#include "scenes/MenuEnterCode.h"
#include "scenes/ScreenTest.h"
#include "services/OtherAppItem.h"
#include "support/TestVideo.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ScreenTest, TheTitleGoesOnWhereTheChildLeftOff) {
    // With 0 levels won the loop in win() runs not once, so the first case is a fresh account. The
    // wins pile up over the cases, which does no harm because each range includes the one before
    // it. Five wins lead to scene-06; after 32 there is no next level to open, so play leads to
    // the menu.
    const std::pair<int, const char*> cases[]{
        {0, "MESSAGE_OPEN_GAME:scene-01"}, {5, "MESSAGE_OPEN_GAME:scene-06"}, {32, "MESSAGE_MAIN_MENU"}};
    for (const auto& [levelsWon, message] : cases) {
        win(1, levelsWon);
        show("main");
        EXPECT_FALSE(game().isStarted());
        click(*find("play"));
        EXPECT_EQ(destination(), message);
    }
}

TEST_F(ScreenTest, TheLogoFollowsTheLanguageSwitch) {
    show("main");
    EXPECT_TRUE(find("logo-ru")->active());
    // The scene is not opened again after the tap, so the logos have to react to the switch
    // itself.
    finger.tap(*find("english"));
    EXPECT_FALSE(find("logo-ru")->active());
    EXPECT_TRUE(find("logo-en")->active());
}

TEST_F(ScreenTest, TheEndIsNoPartOfTheLastLevel) {
    provideScene("scene-32", "<Game/>");
    play("scene-32");
    game().GameWin();
    answer(*MenuGameWin::Instance(), "ok");
    // No input follows the answer to the win menu, so the screen with the restart button has to
    // come by itself within this time.
    runFor(130);
    ASSERT_TRUE(find("restart"));
    EXPECT_FALSE(MenuUI::anyShowing());
    // Staying on the end screen must not be booked as a failed try of the last level.
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-32"), 0);

    click(*find("restart"));
    EXPECT_EQ(destination(), "MESSAGE_OPEN_GAME:scene-01");
    // The click on restart has already made the screen leave, so it is opened afresh for its
    // second button.
    show("end");
    click(*find("menu"));
    EXPECT_EQ(destination(), "MESSAGE_MAIN_MENU");
}

TEST_F(ScreenTest, TheStoreLiesBehindTheParentalGate) {
    show("end");
    click(*find("others"));
    answer(*MenuEnterCode::Instance(), "cancel");
    EXPECT_THAT(device().openedAddresses(), IsEmpty());

    MenuEnterCode& gate = *MenuEnterCode::Instance();
    click(*find("others"));
    ASSERT_TRUE(waitFor(gate));
    // The gate's text is a sum of two numbers, and its result is entered digit by digit: "7+8"
    // gives 15, typed as 1 and then 5.
    const auto terms = split(gate.textTask->text, '+');
    const int sum = std::stoi(std::string(terms.at(0))) + std::stoi(std::string(terms.at(1)));
    for (const char digit : std::to_string(sum)) gate.OnNumber(digit - '0');
    gate.OnOk();
    runFor(1);
    EXPECT_THAT(device().openedAddresses(), ElementsAre(ACCOUNT::GetStoreURL()));
}

TEST_F(ScreenTest, OtherAppsLeavesOutThisGameAndAppsWithoutAStorePage) {
    // The first entry has the id of this game and the second has no store address, so C and D
    // remain of the four.
    replaceFile("other-apps.xml", R"(<RecordApps><apps>
        <RecordAppsData><app_id>vovu.plimboki.norrivel</app_id><googleplay>https://a.example</googleplay></RecordAppsData>
        <RecordAppsData><app_id>unlisted</app_id></RecordAppsData>
        <RecordAppsData><app_id>c</app_id><app_name>C</app_name><googleplay>https://c.example</googleplay></RecordAppsData>
        <RecordAppsData><app_id>d</app_id><app_name>D</app_name><googleplay>https://d.example</googleplay></RecordAppsData>
        </apps></RecordApps>)");
    show("other-apps");
    const auto rows = game().object().getAllBelow<OtherAppItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->textTitle->text, "C");
    EXPECT_FALSE(find("loading")->active());
    EXPECT_EQ(find("rows")->get<RectTransform>()->rect().size(), Vec2(1024, 3 * (148 + 4)));

    click(rows[1]->object());
    EXPECT_THAT(device().openedAddresses(), ElementsAre("https://d.example"));
    pressKey(Key::Escape);
    EXPECT_EQ(destination(), "MESSAGE_MAIN_MENU");
}

TEST_F(ScreenTest, AVideoSceneBeginsWithItsFilm) {
    provide("video/plimboki-1.mp4", testVideo());
    provideScene("film", R"(<GameVideoPlay interfaceOn="false"/>)");
    // Not show(), which would let a second pass before the wait for the film is measured.
    open("film");
    EXPECT_TRUE(runUntil([] { return videos().coversScreen(); }, 1));
}

// Holds the preloader's scene. Nothing has run yet when a test body begins, so a test can still
// change the platform and the downloader.
class PreloadTest : public ScreenTest {
protected:
    struct Store final : ExpansionDownloader {
        std::optional<std::string> storage = "/obb";
        // No value means that the main file is missing. fetchMainFile() only counts, so the file
        // turns up when a test sets this field.
        std::optional<std::string> file;
        int fetches = 0;

        bool runsOnAndroid() const override { return true; }
        void setPublicKey(const std::string&) override {}
        std::optional<std::string> folder() const override { return storage; }
        std::optional<std::string> mainFile() const override { return file; }
        std::optional<std::string> patchFile() const override { return {}; }
        void fetchMainFile() override { ++fetches; }
    };

    PreloadTest() { content().loadScene(FIRST_SCENE); }

    // To be called before the first frames run. The Store belongs to services(), and the reference
    // is good only while it stays there.
    static Store& onAndroid() {
        device().platform = Device::Platform::Android;
        services().expansion = std::make_unique<Store>();
        return static_cast<Store&>(*services().expansion);
    }
    static bool bootsWithin(double seconds) {
        // Both conditions are needed: START may not count as reached while PRELOAD is still in the
        // scene.
        return runUntil([] { return scene().find("START") && !scene().find("PRELOAD"); }, seconds);
    }
};

TEST_F(PreloadTest, ADesktopGoesStraightOnToTheTitle) {
    EXPECT_TRUE(bootsWithin(0.2));
    ASSERT_TRUE(runUntil([] { return bool(Game::currGame()); }));
    EXPECT_TRUE(find("play"));
}

TEST_F(PreloadTest, AndroidFetchesAMissingFileOnceAndWaitsForIt) {
    Store& store = onAndroid();
    EXPECT_FALSE(bootsWithin(3));
    // Three seconds of waiting for the file must not start a second fetch.
    EXPECT_EQ(store.fetches, 1);
    store.file = "/obb/main.obb";
    EXPECT_TRUE(bootsWithin(0.7));
}

TEST_F(PreloadTest, WithoutStorageItStaysWithAWarning) {
    Store& store = onAndroid();
    // Without a folder there is nowhere to put the file, so not even one fetch may be started.
    store.storage.reset();
    EXPECT_FALSE(bootsWithin(3));
    EXPECT_EQ(store.fetches, 0);
    EXPECT_THAT(logged, Contains(testing::HasSubstr("External storage is not available!")));
}

}  // namespace
