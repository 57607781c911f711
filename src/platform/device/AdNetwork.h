#pragma once

#include <memory>
#include <string>

#include "platform/base/Event.h"

/// A strip of advertising along the bottom of the screen.
class BannerAd {
public:
    enum class Size {
        Standard,
        Smart,  ///< as wide as the screen
    };

    virtual ~BannerAd() = default;

    /// Ends in `onLoaded` or `onFailed`, within the call or later.
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    Event<> onLoaded;
    /// With the reason.
    Event<const std::string&> onFailed;
};

/// An ad that covers the game until the player closes it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// Ends in `isLoaded` or `onFailed`, within the call or later.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    /// For a loaded ad.
    virtual void show() = 0;

    /// With the reason.
    Event<const std::string&> onFailed;
    Event<> onClosed;
    /// The player followed the ad out of the game.
    Event<> onLeftGame;
};

/// Where banners and full-screen ads come from.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void start(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerAd> makeBanner(const std::string& unitId, BannerAd::Size size) = 0;
    virtual std::unique_ptr<FullScreenAd> makeInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<FullScreenAd> makeRewarded(const std::string& unitId) = 0;
};
