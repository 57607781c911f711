#include "platform/device/Services.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* NO_ADS = "a desktop has no ad network";

// `onFailed` is raised before `load` returns, so a listener must be attached before the call.
class NoBanner final : public BannerAd {
    void load() override { onFailed.raise(NO_ADS); }
    void show() override {}
    void hide() override {}
};

class NoFullScreenAd final : public FullScreenAd {
    void load() override { onFailed.raise(NO_ADS); }
    bool isLoaded() const override { return false; }
    // No ad appears, but a game that waits for the closing before it goes on would otherwise wait
    // for ever.
    void show() override { onClosed.raise(); }
};

class NoAdNetwork final : public AdNetwork {
    void start(const std::string&) override { Log::debug("{}", NO_ADS); }
    std::unique_ptr<BannerAd> makeBanner(const std::string&, BannerAd::Size) override {
        return std::make_unique<NoBanner>();
    }
    std::unique_ptr<FullScreenAd> makeInterstitial(const std::string&) override {
        return std::make_unique<NoFullScreenAd>();
    }
    std::unique_ptr<FullScreenAd> makeRewarded(const std::string&) override {
        return std::make_unique<NoFullScreenAd>();
    }
};

class NoVideoAds final : public VideoAdService {
    bool isSupported() const override { return false; }
    void start(const std::string&) override { Log::debug("a desktop has no video ads"); }
    bool isStarted() const override { return false; }
    bool hasVideo() const override { return false; }
    // Ends at once as failed, so whoever awaits the outcome gets one and doesn't take the video
    // for watched.
    void show() override { onEnded.raise(Outcome::Failed); }
};

class LoggedAnalytics final : public AnalyticsService {
    void start(const Setup&) override { Log::debug("analytics: events go no further than this log"); }
    void send(const std::string& event, const Parameters& parameters) override {
        std::string listed;
        // The map is sorted, so parameters are logged by name: `level` 2 and `score` 10 become `
        // level=2 score=10`.
        for (const auto& [name, value] : parameters) listed += fmt::format(" {}={}", name, value);
        Log::debug("analytics: \"{}\"{}", event, listed);
    }
};

class LoggedNotifications final : public NotificationService {
    void start() override { Log::debug("notifications: they go no further than this log"); }
    void schedule(const Notification& notification) override {
        Log::debug("notifications: {} in {} s, badge {}: \"{}\", \"{}\"", notification.id,
                   notification.delaySeconds, notification.badge, notification.title, notification.text);
    }
    void cancelAll() override { Log::debug("notifications: all cancelled"); }
    void setBadge(int number) override { Log::debug("notifications: badge {}", number); }
};

// Without a folder or files, callers see a device that has no storage for them.
class NoExpansion final : public ExpansionDownloader {
    bool runsOnAndroid() const override { return false; }
    void setPublicKey(const std::string&) override {}
    std::optional<std::string> folder() const override { return std::nullopt; }
    std::optional<std::string> mainFile() const override { return std::nullopt; }
    std::optional<std::string> patchFile() const override { return std::nullopt; }
    // Nothing is fetched, so `mainFile` stays empty however long a caller waits.
    void fetchMainFile() override { Log::warning("a desktop has no expansion file to fetch"); }
};

}  // namespace

Services::Services()
    : adNetwork(std::make_unique<NoAdNetwork>()),
      videoAds(std::make_unique<NoVideoAds>()),
      analytics(std::make_unique<LoggedAnalytics>()),
      notifications(std::make_unique<LoggedNotifications>()),
      expansion(std::make_unique<NoExpansion>()) {}

Services& services() {
    return engine().state<Services>();
}
