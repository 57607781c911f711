#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Fields;

/// What the outside ad services know this game by. An id that is absent is left to other entries of the
/// configuration; an empty one switches its kind of ad off.
struct AdIds {
    std::optional<std::string> id_Android_app_id;
    std::optional<std::string> id_Android_banner;
    std::optional<std::string> id_Android_interstitial;
    std::string id_Android_banner_type = "smart";
    std::optional<std::string> id_iOS_app_id;
    std::optional<std::string> id_iOS_banner;
    std::optional<std::string> id_iOS_interstitial;
    std::string id_iOS_banner_type = "smart";
    std::optional<std::string> id_VideoAds_android;
    std::optional<std::string> id_VideoAds_iOS;

    // Only the build sets these; a configuration has no place for them.
    std::string id_Android_rewarded;
    std::string id_iOS_rewarded;

    static AdIds ofTheBuild();

    /// "name", `between` and the value, for each of the eight ids that a configuration can set.
    std::vector<std::string> listed(std::string_view between) const;
};

/// An entry of the ad configuration: ids, an ad of the maker's own, or both.
struct RecordAdsData : AdIds {
    /// The apps that the entry is meant for; empty for all.
    std::vector<std::string> app_ids;
    bool show_ads_on_exit = true;

    /// Names the ad in the history. An ad for an app carries that app's id.
    std::optional<std::string> ads_id;
    // The full-screen ad, and the minutes between two showings.
    std::optional<std::string> video_url;
    std::optional<std::string> pic_url;
    std::optional<std::string> goto_url_ios;
    std::optional<std::string> goto_url_android;
    int delay_mins = 0;
    // The picture of the strip, and the seconds until the next one; with 0 it stays.
    std::optional<std::string> banner_url;
    int banner_delay = 0;
    /// Absent for every language.
    std::optional<std::string> language;

    void describe(Fields& fields);
    std::string ToString() const;

    std::string goto_url() const { return goto_url_android.value_or(""); }
    bool isForThisApp() const;
};

/// The ad configuration.
struct RecordAds {
    /// Of a longer configuration only the first entries count, for the ids and the ads alike.
    static constexpr size_t MOST_ADS = 100;

    std::optional<std::vector<RecordAdsData>> ads;

    void describe(Fields& fields);
    std::string ToString() const;

    /// Empty where `ads` is absent.
    const std::vector<RecordAdsData>& entries() const;
    /// Drops the entries beyond `MOST_ADS`.
    void keepFirstEntries();
    /// Replaces the eight ids by those of the entries for this app, of which a later one wins. Without `ads`
    /// they stay.
    void mergeInto(AdIds& ids) const;
};

/// The last showing of a full-screen ad of the maker's own.
struct RecordAdsState {
    /// Dates count tenths of a microsecond from the beginning of 1601, in UTC.
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    std::string ads_id;
    bool clicked = false;
    int64_t date = 0;

    static int64_t dateNow();

    void describe(Fields& fields);
    std::string ToString() const;
};
