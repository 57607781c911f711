#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What differs between one maker's builds and another's: `cmake --preset release -DPLIMBOKI_SERVER=…`.
/// `cmake/BuildSettings.cmake` lists the settings, and says what each is for.
struct BuildSettings {
    static const std::string_view server;
    static const std::string_view storeHost;
    static const std::string_view storePublicKey;
    static const std::string_view deviceId;
    static const std::string_view macTestKey;

    static const std::string_view adsAndroidApp;
    static const std::string_view adsAndroidBanner;
    static const std::string_view adsAndroidInterstitial;
    static const std::string_view adsAndroidRewarded;
    static const std::string_view adsIosApp;
    static const std::string_view adsIosBanner;
    static const std::string_view adsIosInterstitial;
    static const std::string_view adsIosRewarded;
    static const std::string_view videoAdsAndroid;
    static const std::string_view videoAdsIos;
    static const std::string_view analyticsKeyGooglePlay;
    static const std::string_view analyticsKeyApple;
    static const std::string_view analyticsKeySamsung;
};

/// None for a setting that the build has left empty.
inline std::optional<std::string> ifGiven(std::string_view setting) {
    return setting.empty() ? std::nullopt : std::optional<std::string>(setting);
}
