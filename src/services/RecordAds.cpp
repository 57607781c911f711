/*
 * Holds the ad configuration and the record of a shown ad, and lays the configuration's ids over
 * those built into the game. One table, MERGED_IDS, drives ofTheBuild, listed and mergeInto, so an
 * id added there is handled in all three. The describe methods give the names under which the
 * fields are stored, and the ToString methods write the records out as text.
 */
#include "services/RecordAds.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ACCOUNT.h"
#include "core/BuildSettings.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

// 369 years with 89 leap days make 134,774 days of 86,400 seconds.
constexpr int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;

// The pointer to a member lets one loop reach the same id in any AdIds, including a RecordAdsData,
// which derives from it.
struct MergedId {
    std::string_view name;
    std::optional<std::string> AdIds::*field;
    const std::string_view& builtIn;
};

constexpr MergedId MERGED_IDS[] = {
    {"id_Android_app_id", &AdIds::id_Android_app_id, BuildSettings::adsAndroidApp},
    {"id_Android_banner", &AdIds::id_Android_banner, BuildSettings::adsAndroidBanner},
    {"id_Android_interstitial", &AdIds::id_Android_interstitial, BuildSettings::adsAndroidInterstitial},
    {"id_iOS_app_id", &AdIds::id_iOS_app_id, BuildSettings::adsIosApp},
    {"id_iOS_banner", &AdIds::id_iOS_banner, BuildSettings::adsIosBanner},
    {"id_iOS_interstitial", &AdIds::id_iOS_interstitial, BuildSettings::adsIosInterstitial},
    {"id_VideoAds_android", &AdIds::id_VideoAds_android, BuildSettings::videoAdsAndroid},
    {"id_VideoAds_iOS", &AdIds::id_VideoAds_iOS, BuildSettings::videoAdsIos},
};

// Shows an absent value as null, so that it can be told from an empty one, which has a meaning of
// its own.
std::string textOf(const std::optional<std::string>& value) {
    return value.value_or("null");
}

}  // namespace

AdIds AdIds::ofTheBuild() {
    AdIds ids;
    for (const MergedId& id : MERGED_IDS) ids.*id.field = ifGiven(id.builtIn);
    // The rewarded ids stand outside the table, so mergeInto leaves them as they are.
    ids.id_Android_rewarded = BuildSettings::adsAndroidRewarded;
    ids.id_iOS_rewarded = BuildSettings::adsIosRewarded;
    return ids;
}

std::vector<std::string> AdIds::listed(std::string_view between) const {
    std::vector<std::string> texts;
    for (const MergedId& id : MERGED_IDS) {
        texts.push_back(fmt::format("{}{}{}", id.name, between, textOf(this->*id.field)));
    }
    return texts;
}

void RecordAdsData::describe(Fields& fields) {
    fields.add("app_ids", app_ids);
    fields.add("show_ads_on_exit", show_ads_on_exit);
    fields.add("id_Android_app_id", id_Android_app_id);
    fields.add("id_Android_banner", id_Android_banner);
    fields.add("id_Android_interstitial", id_Android_interstitial);
    fields.add("id_Android_banner_type", id_Android_banner_type);
    fields.add("id_iOS_app_id", id_iOS_app_id);
    fields.add("id_iOS_banner", id_iOS_banner);
    fields.add("id_iOS_interstitial", id_iOS_interstitial);
    fields.add("id_iOS_banner_type", id_iOS_banner_type);
    fields.add("id_VideoAds_android", id_VideoAds_android);
    fields.add("id_VideoAds_iOS", id_VideoAds_iOS);
    fields.add("ads_id", ads_id);
    fields.add("video_url", video_url);
    fields.add("pic_url", pic_url);
    fields.add("goto_url_ios", goto_url_ios);
    fields.add("goto_url_android", goto_url_android);
    fields.add("delay_mins", delay_mins);
    fields.add("banner_url", banner_url);
    fields.add("banner_delay", banner_delay);
    fields.add("language", language);
}

std::string RecordAdsData::ToString() const {
    return fmt::format(
        "{{{}, ads_id={}, app_ids=[{}], delay_mins={}, video_url={}, pic_url={}, goto_url_ios={}, "
        "goto_url_android={}, banner_url={}, banner_delay={}, language={}}}",
        fmt::join(listed("="), ", "), textOf(ads_id), fmt::join(app_ids, ", "), delay_mins, textOf(video_url),
        textOf(pic_url), textOf(goto_url_ios), textOf(goto_url_android), textOf(banner_url), banner_delay,
        textOf(language));
}

bool RecordAdsData::isForThisApp() const {
    return app_ids.empty() || std::ranges::count(app_ids, ACCOUNT::APP_ID) > 0;
}

void RecordAds::describe(Fields& fields) {
    fields.add("ads", ads);
}

std::string RecordAds::ToString() const {
    if (!ads) return "{[null]}";
    std::vector<std::string> texts;
    for (const RecordAdsData& entry : *ads) texts.push_back(entry.ToString());
    return fmt::format("{{[{}]}}", fmt::join(texts, ", "));
}

const std::vector<RecordAdsData>& RecordAds::entries() const {
    // The result is a reference, so the absent case needs a vector that outlives the call.
    static const std::vector<RecordAdsData> none;
    return ads ? *ads : none;
}

// Neither entries nor mergeInto applies the limit itself, so this has to come before them.
// Otherwise the 101st entry, being a later one, would win over the first hundred.
void RecordAds::keepFirstEntries() {
    if (!ads || ads->size() <= MOST_ADS) return;
    Log::warning("the ad configuration has {} entries, of which the first {} are kept", ads->size(),
                 MOST_ADS);
    ads->resize(MOST_ADS);
}

void RecordAds::mergeInto(AdIds& ids) const {
    if (!ads) return;
    for (const MergedId& id : MERGED_IDS) {
        // Once ads is there, even as an empty list, the former id is dropped, and an id that no
        // entry gives ends up absent. If three entries for this app hold a, nothing and b, the
        // result is b. An empty text counts as given, since only its presence is tested.
        ids.*id.field = std::nullopt;
        for (const RecordAdsData& entry : *ads) {
            if (entry.isForThisApp() && entry.*id.field) ids.*id.field = entry.*id.field;
        }
    }
}

// At the start of 1970 this gives 116,444,736,000,000,000; an int64_t holds about 79 times as
// much.
int64_t RecordAdsState::dateNow() {
    return SECONDS_FROM_1601_TO_1970 * TICKS_PER_SECOND +
           static_cast<int64_t>(calendarNow() * TICKS_PER_SECOND);
}

void RecordAdsState::describe(Fields& fields) {
    fields.add("ads_id", ads_id);
    fields.add("clicked", clicked);
    fields.add("date", date);
}

std::string RecordAdsState::ToString() const {
    const int64_t seconds = subtractSaturated(dateNow(), date) / TICKS_PER_SECOND;  // the date may be any
    // Whole hours are left out of mins: 3725 seconds since the date read as mins=2, secs=5.
    return fmt::format("{{ads_id={}, clicked={}, date={}, mins={}, secs={}}}", ads_id, clicked, date,
                       seconds / 60 % 60, seconds % 60);
}
