/*
 * Runs the game's own ads against a loopback server: strips that take turns on the screen, and
 * full-screen ads with a picture and sometimes a video. A test builds a configuration from entry()
 * strings, starts the game, lets frames pass, and then judges the outcome by screen pixels, opened
 * addresses, rewards handed back and events sent. The server needs its paths before startUp(),
 * which waits until no request is open. Many checks look shortly before and shortly after a
 * moment, so the durations within a test depend on each other.
 */
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/ui/Image.h"
#include "platform/video/Videos.h"
#include "services/BannerMy.h"
#include "services/BannerMyBanner.h"
#include "services/BannerMyShowController.h"
#include "services/ServicesTest.h"
#include "support/Screenshot.h"
#include "support/TestVideo.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// One point serves both for reading a pixel and for tapping, so it has to stay inside the strip,
// whose size is near 1024 x 70.
constexpr Vec2 STRIP{0, -350};

class OwnAdsTest : public ServicesTest {
protected:
    OwnAdsTest() {
        server.serve("/red", png(RED, 320, 40));
        server.serve("/green", png(GREEN, 320, 240));
        server.serve("/blue", png(BLUE, 320, 40));
        // Fifty bytes are too few for a PNG's signature, header, data and end chunk, so the
        // address answers but no picture can come of it.
        server.serve("/damaged", png(RED).substr(0, 50));
        server.serve("/film", testVideo());
    }

    /// An entry that leads to "https://example.com/<id>", and has the server's `path` as its `field`.
    std::string entry(const std::string& id, const std::string& field, const std::string& path,
                      const std::string& more = "") const {
        // The id and the field name each fill two places, hence the numbered arguments. `more`
        // goes in unescaped, so that it can bring further elements.
        return fmt::format(
            "<ads_id>{0}</ads_id><goto_url_android>https://example.com/{0}</goto_url_android>"
            "<{1}>{2}</{1}>{3}",
            id, field, server.address(path), more);
    }
    // The picture can be had whatever the video's path is, so a test that varies the path sees the
    // effect of the video alone.
    void startWithVideoAd(const std::string& path) {
        startUp({entry("a", "pic_url", "/green", "<video_url>" + server.address(path) + "</video_url>")});
    }

    // Takes a new screenshot at each call, so two calls with frames between them can differ.
    static Pixel strip() { return Screenshot().at(STRIP.x, STRIP.y); }
    // Call this only while an ad is showing: Instance() is empty once the ad has closed.
    static Ref<Object> closeButton() { return BannerMyShowController::Instance()->buttonClose; }
    static bool canClose() { return closeButton()->active(); }
    // The condition never holds, so the whole time passes, and the result of the wait carries no
    // information.
    static void runOnlineFor(double seconds) {
        runOnlineUntil([] { return false; }, seconds);
    }
};

// Only the last three entries take part. With two seconds for each, `a` has 0 to 2, `b` 2 to 4,
// `c` 4 to 6, and `a` comes again. The checks fall at about 1, 3, 5 and 7 seconds, in the middle
// of each turn, which leaves room for loading. The turn of `b` passes although its picture is
// damaged, and a tap during it opens nothing.
TEST_F(OwnAdsTest, TheStripTakesTurnsAmongTheEntriesThatSuitIt) {
    settings().adsMode = true;
    const std::string delay = "<banner_delay>2</banner_delay>";
    startUp({entry("vovu.plimboki.norrivel", "banner_url", "/green"),
             entry("english", "banner_url", "/green", "<language>en</language>"),
             "<banner_url>" + server.address("/green") + "</banner_url>",
             entry("a", "banner_url", "/red", delay + "<language>rus</language>"),
             entry("b", "banner_url", "/damaged", delay), entry("c", "banner_url", "/blue", delay)});
    openEmptyScreen();
    runOnlineFor(1);
    EXPECT_THAT(BANNER::getSize(), IsNear(1024, 70));
    EXPECT_THAT(strip(), Shows(RED));
    finger.tap(STRIP);
    runOnlineFor(2);
    EXPECT_THAT(strip(), Not(Shows(RED)));
    finger.tap(STRIP);
    runOnlineFor(2);
    EXPECT_THAT(strip(), Shows(BLUE));
    finger.tap(STRIP);
    runOnlineFor(2);
    EXPECT_THAT(strip(), Shows(RED));
    EXPECT_THAT(device().openedAddresses(), ElementsAre("https://example.com/a", "https://example.com/c"));
    // The entries that don't suit are dropped before their pictures are fetched, not merely left
    // unshown.
    EXPECT_EQ(requestsFor("/green"), 0);
}

TEST_F(OwnAdsTest, AStripWithoutADelayStaysOnFromSceneToScene) {
    settings().adsMode = true;
    // Served directly, because startUp(entries) would also call initROOT() and wait for the
    // requests before the scene is opened.
    server.serve(configurationPath(), scrambled("<ads><RecordAdsData>" + entry("a", "banner_url", "/red") +
                                                "</RecordAdsData></ads>"));
    provideScene("scene-02", LEVEL);
    open("scene-02");
    runOnlineFor(2);
    play("scene-02");
    EXPECT_THAT(strip(), Shows(RED));
    // The second scene shows the strip again without another download.
    EXPECT_EQ(requestsFor("/red"), 1);
}

TEST_F(OwnAdsTest, TheServerCanNeitherReadNorOpenWhatIsOnTheMachine) {
    settings().adsMode = true;
    // The file is a proper picture of the strip's kind, so if it were read, the strip would turn
    // blue and the first check would notice.
    replaceFile("local.png", png(BLUE, 320, 40));
    const std::string local = "file://" + (dataFolder.path() / "local.png").string();
    // The pattern is not a compile-time constant, so fmt takes it only through fmt::runtime().
    const std::string pattern =
        "<banner_url>{}</banner_url><goto_url_android>{}</goto_url_android>"
        "<banner_delay>2</banner_delay>";
    // The first entry tries a local picture, the second a local link under a picture that does
    // load. The second is needed because a tap proves something only when there is a strip to tap.
    startUp({fmt::format(fmt::runtime(pattern), local, local),
             fmt::format(fmt::runtime(pattern), server.address("/red"), local)});
    openEmptyScreen();
    runOnlineFor(1);
    EXPECT_THAT(strip(), Not(Shows(BLUE)));
    runOnlineFor(2);
    EXPECT_THAT(strip(), Shows(RED));
    finger.tap(STRIP);
    EXPECT_THAT(device().openedAddresses(), IsEmpty());
}

TEST_F(OwnAdsTest, EachPictureIsKeptAtTheSizeThatItIsShownWith) {
    screen().width = 512;
    screen().height = 384;  // so the strip is 283 x 35 pixels
    settings().adsMode = true;
    // This picture has proportions of 8 to 1, a little narrower than the strip's 283 to 35. The
    // height therefore decides, and the width becomes 35 * 8 = 280.
    server.serve("/wide", png(RED, 4096, 512));
    server.serve("/photo", testPhoto());
    server.serve("/huge", png(GREEN, 4096, 4096));
    const std::string delay = "<banner_delay>2</banner_delay>";
    startUp({entry("a", "banner_url", "/wide", delay), entry("b", "banner_url", "/photo", delay),
             entry("c", "pic_url", "/huge")});
    openEmptyScreen();
    // Hides the fixture's strip() and gives the texture itself, since the screen can't tell how
    // large a picture is kept in memory.
    const auto strip = [] { return BannerMyBanner::Instance()->banner->texture; };
    runOnlineFor(1);
    EXPECT_EQ(strip()->size(), Vec2(280, 35));
    EXPECT_EQ(strip()->readPixels().at(140, 17), RED);
    runOnlineFor(2);
    EXPECT_EQ(strip()->size(), Vec2(47, 35));
    EXPECT_THAT(strip()->readPixels().at(23, 30), Shows(RED));

    askForReward();
    runOnlineFor(0.1);
    const Asset<Texture> full = BannerMyShowController::Instance()->image->texture;
    // A square fits into 512 x 384 only up to the shorter side, so 4096 x 4096 comes down to 384 x
    // 384.
    EXPECT_EQ(full->size(), Vec2(384, 384));
    EXPECT_EQ(full->readPixels().at(192, 192), GREEN);
}

TEST_F(OwnAdsTest, AVideoAdPlaysThroughToItsPictureAndCloseButton) {
    startWithVideoAd("/film");
    // The scene has music so that the test can see the ad silence it.
    play("scene-02", R"(<Game soundStart="music/house"/>)");
    const Ref<AudioSource> voice = game().object().get<AudioSource>();
    ASSERT_TRUE(voice->isPlaying());
    askForReward();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(BANNER::HasRewardedVideo());

    runOnlineFor(0.8);
    // Kept in a variable so that both pixels come from the same frame of the film.
    const Screenshot film;
    EXPECT_GT(film.at(0, 200).b, 200);
    EXPECT_GT(film.at(0, -200).r, 200);
    // A tap on the running film must neither end it nor follow the link; the empty list of opened
    // addresses at the end confirms the latter.
    finger.tap({0, 0});
    EXPECT_FALSE(canClose());

    // The film has already run for 0.8 seconds, so it has to be over by 1.3.
    ASSERT_TRUE(runOnlineUntil(canClose, 0.5));
    EXPECT_THAT(Screenshot().at(0, 0), Shows(GREEN));
    // The answer comes with the closing of the ad, not with the end of the film.
    EXPECT_THAT(rewards, IsEmpty());
    click(*closeButton());
    EXPECT_THAT(rewards, ElementsAre(Pair(BannerResult::Complete, 0)));
    EXPECT_FALSE(BannerMyShowController::Instance());
    EXPECT_THAT(device().openedAddresses(), IsEmpty());
}

TEST_F(OwnAdsTest, WithoutAPlayerTheVideoFillsTheScreen) {
    // Replaces the ad's template with one that names just a picture and a close button, which
    // leaves the controller without a player of its own.
    provide("templates/BannerMyShow.xml", R"(
        <object><Canvas/><BannerMyShowController image="#image" buttonClose="#close"/>
          <object name="image"><RawImage/></object><object name="close"/>
        </object>)");
    startWithVideoAd("/film");
    askForReward();
    EXPECT_TRUE(runOnlineUntil([] { return videos().coversScreen(); }));
    // The wait for the film to begin has to come first, because "not covering" is also true before
    // it starts.
    EXPECT_TRUE(runOnlineUntil([] { return !videos().coversScreen(); }));
    EXPECT_TRUE(canClose());
}

// Whatever keeps the video away, the close button appears about five seconds after the request:
// not yet at 4.9, but by 5.1. A damaged or missing file gets no shorter wait than a stalled one.
TEST_F(OwnAdsTest, AVideoThatCannotBeHadGivesWayToThePicture) {
    // Calls the server itself and not the fixture's stall(), which would also shorten the time
    // after which requests give up.
    server.stall("/stalled");
    for (const char* path : {"/damaged", "/missing", "/stalled"}) {
        restart();
        startWithVideoAd(path);
        askForReward();
        runFor(4.9);
        EXPECT_FALSE(canClose()) << path;
        runFor(0.2);
        EXPECT_TRUE(canClose()) << path;
    }
}

TEST_F(OwnAdsTest, AnAdWhosePictureCannotBeHadIsNotOfferedAndClosesItself) {
    startUp({entry("a", "pic_url", "/damaged")});
    EXPECT_FALSE(BANNER::HasRewardedVideo());
    // Goes past BANNER, which has just said that it has nothing to offer, to see what a direct
    // call does. The answer arrives without a click on the close button.
    BannerMy::Instance()->showRewardedVideo(
        [&](BannerResult result, int n) { rewards.emplace_back(result, n); });
    settle();
    EXPECT_THAT(rewards, ElementsAre(Pair(BannerResult::Complete, 0)));

    server.serve("/damaged", png(RED));
    // A picture that failed is tried again on request, so the ad becomes available without a
    // restart.
    BANNER::RequestRewardedVideo();
    settle();
    EXPECT_TRUE(BANNER::HasRewardedVideo());
}

TEST_F(OwnAdsTest, TheHistoryChoosesTheNextAdAndItsTime) {
    startUp({entry("theirs", "pic_url", "/red", "<app_ids><string>other</string></app_ids>"),
             entry("a", "pic_url", "/red", "<delay_mins>10</delay_mins>"),
             entry("b", "pic_url", "/blue", "<delay_mins>1</delay_mins>")});
    // Checks that nothing is on offer five seconds before the given time, then moves to one second
    // after it and watches. With 10 minutes the skips are 595 and 6 seconds. Zero means that an ad
    // must be ready at once.
    const auto watchAfter = [&](double minutes, bool follow) {
        if (minutes > 0) {
            skip(minutes * 60 - 5);
            EXPECT_FALSE(BANNER::HasRewardedVideo());
            skip(6);
        }
        askForReward();
        runFrames();
        follow ? finger.tap({0, 0}) : click(*closeButton());
        settle();
    };
    watchAfter(0, false);
    watchAfter(0, true);
    watchAfter(10, true);
    // An ad that was followed rests for 60 days. `b` was followed ten minutes before `a`, so 60
    // days less those ten minutes bring `b` back first. It is then closed without a click, so its
    // own delay of one minute applies for the next round.
    watchAfter(60 * 24 * 60 - 10, false);
    watchAfter(1, false);
    EXPECT_THAT(takeEvents(), ElementsAre("MyBanner.a: value=Closed", "MyBanner.b: value=FirstClick",
                                          "MyBanner.a: value=Click", "MyBanner.b: value=Closed",
                                          "MyBanner.b: value=Closed"));
    EXPECT_THAT(device().openedAddresses(), ElementsAre("https://example.com/b", "https://example.com/a"));
    // The first click on an ad is the one that earns 1.
    EXPECT_THAT(rewards[1], Pair(BannerResult::Complete, 1));

    restart();
    // The server still has the earlier configuration, so no entries are passed. The saved history
    // stays unread until LoadStates().
    startUp();
    BannerMy& own = *BannerMy::Instance();
    EXPECT_EQ(own.GetState("a"), nullptr);
    own.LoadStates();
    ASSERT_NE(own.GetState(1), nullptr);
    EXPECT_TRUE(own.GetState(1)->clicked);
    // The date counts steps of 100 nanoseconds from 1601, and 11,644,473,600 seconds lie between
    // 1601 and 1970. The 601 is 10 * 60 - 5 + 6, the time skipped before `a` was followed.
    EXPECT_NEAR(own.GetState(1)->date / 1e7, 11'644'473'600 + calendarNow() + 601, 2);
}

// Joins the extreme dates with the extreme delays, where a plain sum would leave the range: LATEST
// plus any positive delay no longer fits 64 bits, and 2147483647 minutes are 128,849,018,820
// seconds, too many for 32. `late` and `clicked` must stay unavailable, while `early` is ready at
// once, even straight after it was closed. `elsewhere` would be ready too, but belongs to another
// app.
TEST_F(OwnAdsTest, DatesAndDelaysAtTheEndsOfTheirNumbersDontOverflow) {
    constexpr int64_t EARLIEST = std::numeric_limits<int64_t>::min();
    constexpr int64_t LATEST = std::numeric_limits<int64_t>::max();
    startUp({entry("fresh", "pic_url", "/green"),
             entry("late", "pic_url", "/red", "<delay_mins>2147483647</delay_mins>"),
             entry("clicked", "pic_url", "/red"),
             entry("early", "pic_url", "/blue", "<delay_mins>-2147483648</delay_mins>"),
             entry("elsewhere", "pic_url", "/red", "<app_ids><string>other</string></app_ids>")});
    // The first ad is chosen before the edited history is read, and the others after.
    XMLStoreClass::SaveToEncrypted(std::vector<RecordAdsState>{{"late", false, LATEST},
                                                               {"clicked", true, LATEST},
                                                               {"early", false, EARLIEST},
                                                               {"elsewhere", false, EARLIEST}},
                                   BannerMy::states_path);
    BannerMy::Instance()->LoadStates();
    for (int showing = 0; showing < 3; ++showing) {
        ASSERT_TRUE(BANNER::HasRewardedVideo()) << showing;
        askForReward();
        runFrames();
        click(*closeButton());
        settle();
    }
    EXPECT_THAT(takeEvents(), ElementsAre("MyBanner.fresh: value=Closed", "MyBanner.early: value=Closed",
                                          "MyBanner.early: value=Closed"));
    EXPECT_THAT(logged,
                testing::Contains(testing::AllOf(testing::HasSubstr("{ads_id=fresh, clicked=false, date="),
                                                 testing::HasSubstr(", mins=0, secs=0}"))));
}

TEST_F(OwnAdsTest, ALevelsVideoPlaysBeforeTheNextLevel) {
    // No ads are configured here; the film comes from a path of its own on the server.
    server.serve("/video/norrivel/1.mp4", testVideo());
    provideScene("scene-03", LEVEL);
    play("scene-02", LEVEL);
    send("WIN");
    answer(*MenuGameWin::Instance(), "ok");
    ASSERT_TRUE(runOnlineUntil([] { return videos().coversScreen(); }));
    runOnlineFor(0.8);
    EXPECT_GT(Screenshot().at(0, 200).b, 200);
    // High blue alone would also fit a white screen, so red has to be low as well.
    EXPECT_LT(Screenshot().at(0, 200).r, 50);
    // The next scene is not entered until the film is over.
    EXPECT_EQ(content().sceneName(), "scene-02");
    EXPECT_TRUE(runOnlineUntil([] { return content().sceneName() == "scene-03"; }, 1));
}

}  // namespace
