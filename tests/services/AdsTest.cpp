/*
 * Checks where the ad code takes its ids from (the built-in ones, the server's configuration or
 * its cached copy) and when it then loads and shows banners, interstitials and rewarded videos. A
 * test first sets ids, settings and server answers and then calls startUp(), which reads them.
 * After that the test plays the ad network itself by raising events such as onLoaded, onFailed and
 * onClosed on scripted ads. Waiting times are crossed with skip() and checked shortly before and
 * shortly after they run out.
 */
#include "platform/device/Screen.h"
#include "services/BannerNetworkAds.h"
#include "services/ServicesTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Pieces of XML for single ids; the tests join them into entries, one string for each entry.
constexpr const char* APP = "<id_Android_app_id>app</id_Android_app_id>";
constexpr const char* BANNER_UNIT = "<id_Android_banner>banner</id_Android_banner>";
constexpr const char* INTERSTITIAL_UNIT = "<id_Android_interstitial>full</id_Android_interstitial>";

class AdsTest : public ServicesTest {
protected:
    // To be called before startUp(), and once more after a restart().
    static void setBuiltInIds() {
        BANNER::ids().id_Android_app_id = "own-app";
        BANNER::ids().id_Android_banner = "own-banner";
    }
};

TEST_F(AdsTest, TheEntriesForThisAppReplaceTheBuiltInIdsFieldByField) {
    setBuiltInIds();
    BANNER::ids().id_VideoAds_android = "own-video";
    BANNER::ids().id_Android_rewarded = "own-rewarded";
    BANNER::ids().id_Android_banner_type = "plain";
    // The first entry names no app and so counts for all, the second names this app, and the third
    // belongs to another. They are laid over each other in order: the app id goes from own-app
    // over first to app, the banner comes from the first entry, the interstitial from the second,
    // and the rewarded id keeps its built-in value.
    startUp(
        {std::string("<id_Android_app_id>first</id_Android_app_id>") + BANNER_UNIT,
         std::string("<app_ids><string>vovu.plimboki.norrivel</string></app_ids>") + APP + INTERSTITIAL_UNIT,
         "<app_ids><string>other</string></app_ids><id_Android_banner>theirs</id_Android_banner>"});
    EXPECT_THAT(network->ids, ElementsAre("app", "banner", "full", "own-rewarded"));
    // The banner type "plain" makes the size Standard; without a type it is Smart, as the next
    // test shows.
    EXPECT_EQ(network->bannerSize, BannerAd::Size::Standard);
    EXPECT_EQ(videoAds->gameId, "");
    EXPECT_EQ(network->banner->loads, 0) << "ads are switched off";

    // A second Init must not ask the server again, so the count of requests stays at 1.
    BANNER::Init(false);
    settle();
    EXPECT_EQ(requestsFor(configurationPath()), 1);
    // Every built-in id in this test begins with own-, so this one search proves that none of them
    // is written to the log.
    EXPECT_THAT(logged, Not(Contains(testing::HasSubstr("own-"))));
}

TEST_F(AdsTest, TheBuiltInIdsServeWithoutAConfigurationOrWithoutEntries) {
    setBuiltInIds();
    startUp();
    EXPECT_THAT(network->ids, ElementsAre("own-app", "own-banner"));
    EXPECT_EQ(network->bannerSize, BannerAd::Size::Smart);
    // The built-in ids are also written to the file of the cached configuration, as its first
    // entry.
    const auto saved = XMLStoreClass::LoadFromEncrypted<RecordAds>(BANNER::AdsFileName());
    EXPECT_EQ(saved.value().entries().at(0).id_Android_banner, "own-banner");

    restart();
    setBuiltInIds();
    // This time the server does answer, but with a configuration that has no entries. It counts as
    // loaded, and the built-in ids still serve.
    server.serve(configurationPath(), scrambled(""));
    startUp();
    EXPECT_THAT(logged, Contains(". . . . . . BANNER data load complete: SUCCESS"));
    EXPECT_THAT(network->ids, ElementsAre("own-app", "own-banner"));
}

TEST_F(AdsTest, OnlyTheFirstEntriesOfALongConfigurationCount) {
    std::vector<std::string> entries(RecordAds::MOST_ADS + 2000, "<ads_id>x</ads_id>");
    // The app id stands in the last entry that counts. The entry after it would bring another app
    // id and a banner unit, so if it were read, a provider would be made and the list of ids would
    // not be empty.
    entries[RecordAds::MOST_ADS - 1] = APP;
    entries[RecordAds::MOST_ADS] = std::string("<id_Android_app_id>late</id_Android_app_id>") + BANNER_UNIT;
    startUp(entries);
    EXPECT_THAT(network->ids, testing::IsEmpty()) << "an app id without a unit makes no provider";
    const auto saved = XMLStoreClass::LoadFromEncrypted<RecordAds>(BANNER::AdsFileName());
    EXPECT_EQ(saved.value().entries().size(), RecordAds::MOST_ADS);
}

TEST_F(AdsTest, NoBadAnswerHarmsTheCachedConfiguration) {
    startUp({std::string(APP) + BANNER_UNIT});
    // The cached file serves as the sound answer that some of the mishaps cut short.
    const std::string path = configurationPath(), good = readFile(BANNER::AdsFileName()).value();
    // The answers are, in turn, a page of another kind, nothing, an error status, a text cut
    // short, a broken connection, a flood, a stall and no server. Stopping the server has to come
    // last, as nothing could be served afterwards.
    const std::function<void()> mishaps[] = {
        [&] { server.serve(path, "<html>Please sign in</html>"); },
        [&] { server.serve(path, ""); },
        [&] { server.serve(path, scrambled(""), 500); },
        [&] { server.serve(path, good.substr(0, 203)); },
        [&] { server.cutOff(path, good); },
        [&] { server.flood(path); },
        [&] { stall(path); },
        [&] { server.stop(); },
    };
    for (const auto& mishap : mishaps) {
        // The files outlive the restart, so the ids can come from the copy saved by the first
        // startUp().
        restart();
        mishap();
        startUp();
        EXPECT_THAT(network->ids, ElementsAre("app", "banner")) << "mishap " << &mishap - mishaps;
    }
}

TEST_F(AdsTest, ALevelIsPlayedWhileTheServerStalls) {
    server.stall(configurationPath());
    settings().adsMode = true;
    play("scene-02", LEVEL);
    EXPECT_TRUE(game().isStarted());
    // The request for the configuration is still open while the level is already being played.
    EXPECT_TRUE(web().busy());
    askForReward();
    // Asking for a reward does not wait for the configuration either: the answer is None, with -1
    // for the reward.
    EXPECT_THAT(rewards, ElementsAre(Pair(BannerResult::None, -1)));
}

TEST_F(AdsTest, TheOwnStripStandsInUntilTheNetworksBannerLoads) {
    settings().adsMode = true;
    server.serve("/strip.png", png(RED));
    startUp({fmt::format("{}{}<banner_url>{}</banner_url><goto_url_android/>", APP, BANNER_UNIT,
                         server.address("/strip.png"))});
    const auto stripShows = [] { return bool(scene().find("banner")); };
    ScriptedBanner& banner = *network->banner;
    BANNER::ShowBanner();
    EXPECT_EQ(banner.loads, 1);
    // The banner's size is known before any banner has loaded.
    EXPECT_THAT(BANNER::getSize(), IsNear(1024, 90));

    // After each failure the strip shows, and the network is asked again about 7 seconds later:
    // not yet after 6.5, but after 7.5. The loads so go from 1 to 2 and then to 3.
    for (const int loads : {1, 2}) {
        banner.onFailed.raise("no fill");
        EXPECT_TRUE(runOnlineUntil(stripShows));
        runFor(6.5);
        EXPECT_EQ(banner.loads, loads);
        runFor(1);
        EXPECT_EQ(banner.loads, loads + 1);
    }
    // The strip's picture is kept after the first failure, so the second one does not fetch it
    // again.
    EXPECT_EQ(requestsFor("/strip.png"), 1);

    banner.onLoaded.raise();
    EXPECT_TRUE(banner.shown);
    // As soon as the network has a banner, the strip makes room for it, so the two are not on the
    // screen together.
    EXPECT_FALSE(stripShows());
}

TEST_F(AdsTest, AFailedBannerWithoutAnOwnOneIsNoFaultOfTheGame) {
    settings().adsMode = true;
    startUp({std::string(APP) + BANNER_UNIT});
    network->banner->onFailed.raise("no fill");
    runFrames();
    EXPECT_THAT(logged, testing::Contains("no banners!"));
    // The lack of a strip is logged but must not be reported as an error.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(AdsTest, TheBannersHeightGoesByTheScreen) {
    screen().fitInto(1920, 1080);
    // At 160 dpi the 1080 pixels are 1080 dp, and the banner is 90 dp or 90 pixels high. At 320
    // dpi they are 540 dp, and it is 50 dp or 100 pixels. At 480 dpi they are 360 dp, and it is 32
    // dp or 96 pixels. The expected heights are these pixels times about 0.9707, the scale of the
    // scene on this screen.
    for (const auto& [dpi, height] : {std::pair(160.f, 87.36), {320.f, 97.07}, {480.f, 93.19}}) {
        screen().dpi = dpi;
        EXPECT_NEAR(BannerNetworkAds::getBannerH(), height, 0.01);
    }
}

TEST_F(AdsTest, InterstitialsAreRequestedRetriedAndSpacedAndHoldALevelBack) {
    settings().adsMode = true;
    startUp({std::string(APP) + INTERSTITIAL_UNIT});
    ScriptedAd& ad = *network->interstitial;
    // A load is due between 16.5 and 17.5 seconds from now. The 20 seconds more show that a load
    // still without an answer is not started a second time.
    const auto expectALoadIn17Seconds = [&] {
        ad.loads = 0;
        skip(16.5);
        EXPECT_EQ(ad.loads, 0);
        skip(1);
        skip(20);
        EXPECT_EQ(ad.loads, 1);
    };
    expectALoadIn17Seconds();
    ad.onFailed.raise("no fill");
    expectALoadIn17Seconds();
    ad.loaded = true;
    // However early an ad is loaded, the first may be shown only 120 seconds after the start; this
    // moves the clock to second 119.
    skip(119 - realNow());
    EXPECT_FALSE(BANNER::RequiredInterstitial());
    skip(1.5);

    provideScene("scene-02", LEVEL);
    // Closing the ad and leaving the game through it must have the same effect, so each ends one
    // round.
    for (Event<>* end : {&ad.onClosed, &ad.onLeftGame}) {
        ad.shows = 0;
        open("scene-02");
        const double shownAt = realNow();
        // The level's start menu is held back while the ad is showing, and comes only after the ad
        // has ended.
        EXPECT_FALSE(waitFor(*MenuGameStart::Instance()));
        EXPECT_EQ(ad.shows, 1);
        end->raise();
        EXPECT_THAT(messages, Contains(BANNER::MESSAGE_INTERSTITIAL_FINISHED));
        expectALoadIn17Seconds();
        EXPECT_TRUE(waitFor(*MenuGameStart::Instance()));

        ad.loaded = true;
        // The next ad is due 240 seconds after the last one was shown: not yet at 239, but at 241.
        // The second round needs this, as its level would otherwise open without an ad.
        skip(shownAt + 239 - realNow());
        EXPECT_FALSE(BANNER::RequiredInterstitial());
        skip(2);
    }

    // An ad is loaded and due here, so only the setting keeps it from holding the level back.
    settings().adsMode = false;
    open("scene-02");
    EXPECT_TRUE(waitFor(*MenuGameStart::Instance()));
}

TEST_F(AdsTest, TheTitleTheEndAndTheFirstIndexShowNoInterstitial) {
    settings().adsMode = true;
    startUp({std::string(APP) + INTERSTITIAL_UNIT});
    ScriptedAd& ad = *network->interstitial;
    ad.loaded = true;
    // This is past the first 120 seconds, so from here on only the screen decides whether the ad
    // is shown.
    skip(130);
    // The order matters: the index shows no ad the first time it is opened and shows one the
    // second time.
    for (const auto& [name, shows] : {std::pair("main", 0), {"end", 0}, {"index", 0}, {"index", 1}}) {
        open(name);
        runFor(1);
        EXPECT_EQ(ad.shows, shows) << name;
    }
}

TEST_F(AdsTest, ADisplacedCallerIsAnsweredAndOneThatIsGoneIsNot) {
    startUp({std::string(APP) + INTERSTITIAL_UNIT});
    std::vector<BannerResult> results;
    Object& caller = Object::create("caller");
    // The first call finds no loaded ad and is answered None at once. The second shows the ad and
    // waits, until the third takes its place and it too is answered None. The third caller is
    // destroyed before the ad closes and hears nothing, which leaves two answers.
    for (const bool loaded : {false, true, true}) {
        network->interstitial->loaded = loaded;
        BANNER::ShowInterstitial(caller, [&](BannerResult result) { results.push_back(result); });
    }
    caller.destroy();
    network->interstitial->onClosed.raise();
    EXPECT_THAT(results, ElementsAre(BannerResult::None, BannerResult::None));
}

TEST_F(AdsTest, AVideoAdsOutcomeDecidesItsRewardAndItsEvent) {
    startUp({"<id_VideoAds_android>game</id_VideoAds_android>"});
    EXPECT_EQ(videoAds->gameId, "game");
    videoAds->loaded = true;
    skip(149);
    // A loaded video does not count until the service has started.
    EXPECT_FALSE(BANNER::HasRewardedVideo());
    videoAds->started = true;
    runFrames();
    // The video is there now, but the game may ask for one only 150 seconds after the start.
    EXPECT_FALSE(BANNER::RequiredRewardedVideo());
    skip(2);
    EXPECT_TRUE(BANNER::RequiredRewardedVideo());

    // This request is never ended by the service. The first request of the loop displaces it,
    // which gives the answer None with -1.
    askForReward();
    using enum VideoAdService::Outcome;
    // A failed video is rewarded like a finished one; only skipping it costs the reward.
    for (const auto outcome : {Failed, Skipped, Finished}) {
        askForReward();
        videoAds->onEnded.raise(outcome);
    }
    EXPECT_EQ(videoAds->shows, 4);
    EXPECT_THAT(rewards, ElementsAre(Pair(BannerResult::None, -1), Pair(BannerResult::Closed, 1),
                                     Pair(BannerResult::Closed, -1), Pair(BannerResult::Closed, 1)));
    EXPECT_THAT(takeEvents(), ElementsAre("VideoAdsVideo: value=failed", "VideoAdsVideo: value=skipped",
                                          "VideoAdsVideo: value=complete"));
    // The next video is due 300 seconds after the last.
    skip(299);
    EXPECT_FALSE(BANNER::RequiredRewardedVideo());
    skip(2);
    EXPECT_TRUE(BANNER::RequiredRewardedVideo());
}

}  // namespace
