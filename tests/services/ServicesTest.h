#pragma once

#include <fmt/format.h>

#include "core/Settings.h"
#include "core/XMLStoreClass.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Services.h"
#include "platform/net/Web.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/Texture.h"
#include "services/BANNER.h"
#include "services/RecordAds.h"
#include "support/LevelTest.h"
#include "support/LoopbackServer.h"

// Outside services that note what they are asked, and do only what a test tells them to.

struct ScriptedBanner final : BannerAd {
    // Loading is counted but brings nothing by itself.
    void load() override { ++loads; }
    void show() override { shown = true; }
    void hide() override { shown = false; }

    int loads = 0;
    bool shown = false;
};

struct ScriptedAd final : FullScreenAd {
    void load() override { ++loads; }
    bool isLoaded() const override { return loaded; }
    void show() override {
        // A showing uses the ad up, so a test has to set `loaded` again before the next one.
        loaded = false;
        ++shows;
    }

    int loads = 0, shows = 0;
    bool loaded = false;
};

struct ScriptedNetwork final : AdNetwork {
    void start(const std::string& appId) override { ids.push_back(appId); }
    std::unique_ptr<BannerAd> makeBanner(const std::string& id, BannerAd::Size size) override {
        bannerSize = size;
        return make(id, banner);
    }
    std::unique_ptr<FullScreenAd> makeInterstitial(const std::string& id) override {
        return make(id, interstitial);
    }
    std::unique_ptr<FullScreenAd> makeRewarded(const std::string& id) override { return make(id, rewarded); }

    // Hands ownership to the caller and notes the address for the test. The pointer is good only
    // while the game keeps that ad, and a second ad of the same kind replaces it.
    template <class Ad>
    std::unique_ptr<Ad> make(const std::string& id, Ad*& kept) {
        ids.push_back(id);
        auto ad = std::make_unique<Ad>();
        kept = ad.get();
        return ad;
    }

    // Holds the app's id and the ids of the ads together, in the order in which they were given.
    std::vector<std::string> ids;
    BannerAd::Size bannerSize{};
    ScriptedBanner* banner = nullptr;
    ScriptedAd *interstitial = nullptr, *rewarded = nullptr;
};

struct ScriptedVideoAds final : VideoAdService {
    bool isSupported() const override { return true; }
    void start(const std::string& id) override { gameId = id; }
    bool isStarted() const override { return started; }
    bool hasVideo() const override { return loaded; }
    void show() override { ++shows; }

    std::string gameId;
    // Nothing here sets these two; a test decides when the service has started and has a video.
    bool started = false, loaded = false;
    int shows = 0;
};

struct ScriptedAnalytics final : AnalyticsService {
    void start(const Setup& given) override { setup = given; }
    void send(const std::string& event, const Parameters& parameters) override {
        // Gives lines such as "MyBanner.a: value=Closed". An event without parameters still ends
        // with the colon.
        events.push_back(event + ":");
        for (const auto& [name, value] : parameters) events.back() += fmt::format(" {}={}", name, value);
    }

    Setup setup;
    std::vector<std::string> events;
};

struct ScriptedNotifications final : NotificationService {
    void start() override {}
    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
    // Clearing the list means that `scheduled` holds what is still to come, not all that was ever
    // asked for.
    void cancelAll() override { scheduled.clear(); }
    void setBadge(int number) override { badge = number; }

    std::vector<Notification> scheduled;
    // A value that differs from 0, so that a test can tell a badge reset to 0 from one never set.
    int badge = -1;
};

/// The whole game, before its start-up, with those services and a server of its own.
class ServicesTest : public LevelTest {
protected:
    static constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};
    /// A level that the messages "WIN" and "FAIL" decide.
    static constexpr const char* LEVEL = R"(<Game messageToWin="WIN" messageToFail="FAIL"/>)";

    ServicesTest() { connect(); }

    void restart() override {
        LevelTest::restart();
        connect();
    }

    static std::string png(Pixel color, int width = 32, int height = 32) {
        return Bitmap(width, height, color).toPng();
    }
    static std::string configurationPath() { return "/data-apps/vovu.plimboki.norrivel.ads"; }
    /// The bytes of a configuration file with these entries.
    static std::string scrambled(const std::string& entries) {
        // Goes through a file because that is where SaveToEncrypted() writes; the bytes read back
        // are then served as the configuration.
        XMLStoreClass::SaveToEncrypted(fromXml<RecordAds>("<RecordAds>" + entries + "</RecordAds>"),
                                       "scratch");
        return readFile("scratch").value();
    }

    /// Runs frames until no request is open.
    static void settle() {
        // Asks about both, since a finished download may still have to be decoded. A timeout ends
        // only this function: the test is marked as failed but runs on.
        ASSERT_TRUE(runOnlineUntil([] { return !web().busy() && !pictures().busy(); }));
    }
    static void startUp() {
        ObjBase::initROOT();
        settle();
    }
    /// Each entry is the inside of a `<RecordAdsData>`.
    void startUp(const std::vector<std::string>& entries) {
        // The separator closes one element and opens the next, so entries x and y become two whole
        // `<RecordAdsData>` elements. The configuration has to be served before the start-up that
        // fetches it.
        server.serve(configurationPath(),
                     scrambled(fmt::format("<ads><RecordAdsData>{}</RecordAdsData></ads>",
                                           fmt::join(entries, "</RecordAdsData><RecordAdsData>"))));
        startUp();
    }

    /// The path never answers, and requests soon give up.
    void stall(const std::string& path) {
        server.stall(path);
        // The limit belongs to web() and not to the path, so other requests are held to it too.
        web().limits.silence = 0.5;
    }

    /// The curtain hides everything until a scene has begun.
    void openEmptyScreen() {
        provideScene("empty", R"(<Game interfaceOn="false"/>)");
        open("empty");
    }
    /// One frame that takes that much real time.
    static void skip(double seconds) { engine().frame(seconds); }
    // Empties the list, so the next call gives just the events since this one.
    std::vector<std::string> takeEvents() { return std::exchange(analytics->events, {}); }
    long requestsFor(const std::string& path) const { return std::ranges::count(server.requests(), path); }

    /// Asks for a rewarded video, whose answer goes to `rewards`.
    void askForReward() {
        // The answer may come many frames later, for instance when the ad is closed, so `rewards`
        // can still be empty after this call.
        BANNER::ShowRewardedVideo(*ObjBase::Root(), [this](BannerResult result, int reward) {
            rewards.emplace_back(result, reward);
        });
    }

    LoopbackServer server;
    std::vector<std::pair<BannerResult, int>> rewards;
    ScriptedNetwork* network = nullptr;
    ScriptedVideoAds* videoAds = nullptr;
    ScriptedAnalytics* analytics = nullptr;
    ScriptedNotifications* notifications = nullptr;

private:
    template <class Service, class Scripted>
    static void install(std::unique_ptr<Service>& place, Scripted*& scripted) {
        auto made = std::make_unique<Scripted>();
        // The address has to be noted before the move, which leaves `made` empty.
        scripted = made.get();
        place = std::move(made);
    }

    void connect() {
        web().server = server.address();
        // The ids are shared state outside the fixture, so they are cleared lest an earlier test's
        // values remain.
        BANNER::ids() = {};
        install(services().adNetwork, network);
        install(services().videoAds, videoAds);
        install(services().analytics, analytics);
        install(services().notifications, notifications);
    }
};
