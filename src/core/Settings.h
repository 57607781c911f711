#pragma once

enum class StoreKind { GooglePlay, Apple, Samsung };

/// What the program chooses before the root object is made. See also `BuildSettings`.
struct Settings {
    /// Whether the banner and the interstitials are shown.
    bool adsMode = false;
    /// The app store that the build is for.
    StoreKind storeKind = StoreKind::GooglePlay;
};

Settings& settings();
