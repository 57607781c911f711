#pragma once

#include <string_view>

/// What differs between one maker's builds and another's: `cmake --preset release -DPLIMBOKI_SERVER=…`.
/// `cmake/BuildSettings.cmake` lists the settings, and says what each is for.
struct BuildSettings {
    static const std::string_view server;
    static const std::string_view storeHost;
    static const std::string_view deviceId;
    static const std::string_view macTestKey;
};
