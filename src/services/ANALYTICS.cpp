/*
 * Turns the starts, aborts, fails and wins of levels into named events for the analytics service.
 * A level event goes out under a general name with the level's id, and also under a name built
 * from the level's index, so that one level can be followed by itself. Fails in a row and earlier
 * stars are read from ACCOUNT during the call, so it matters whether a result is saved before or
 * after it.
 */
#include "services/ANALYTICS.h"

#include <fmt/core.h>

#include "core/ACCOUNT.h"
#include "core/BuildSettings.h"
#include "core/LEVELS.h"
#include "core/Settings.h"
#include "platform/base/Math.h"
#include "platform/device/Services.h"

namespace {

/// Times are reported in steps of this many seconds, so that similar ones are counted together.
constexpr int TIME_STEP = 5;

std::string_view keyFor(StoreKind store) {
    switch (store) {
        case StoreKind::GooglePlay: return BuildSettings::analyticsKeyGooglePlay;
        case StoreKind::Apple: return BuildSettings::analyticsKeyApple;
        case StoreKind::Samsung: return BuildSettings::analyticsKeySamsung;
    }
    // A store kind without a case gets an empty view, not another store's key.
    return {};
}

}  // namespace

void ANALYTICS::Init() {
    services().analytics->start(
        {.apiKey = ApiKey(), .reportCrashes = true, .verboseLog = true, .messaging = true});
}

std::optional<std::string> ANALYTICS::ApiKey() {
    return ifGiven(keyFor(settings().storeKind));
}

void ANALYTICS::SendEvent(const std::string& eventName, const std::string& eventValue) {
    SendEvent(eventName, AnalyticsService::Parameters{{"value", eventValue}});
}

void ANALYTICS::SendEvent(const std::string& eventName, const AnalyticsService::Parameters& dict) {
    services().analytics->send(eventName, dict);
}

void ANALYTICS::levelStart(const RecordLevel* recordLevel) {
    if (recordLevel) levelEvent(recordLevel->id, "Scene Start", "-start");
}

void ANALYTICS::levelAbort(const RecordLevel* recordLevel) {
    if (recordLevel) levelEvent(recordLevel->id, "Scene Abort", "-abort");
}

// For a level with index 7 and two fails in a row, a start sends "Scene Start" with the level's
// id, then "scene-07-start" with "2". With a negative index there is no second event.
void ANALYTICS::levelEvent(const std::string& level_id, const std::string& eventName,
                           const std::string& eventSfx) {
    SendEvent(eventName, level_id);
    const int index = LEVELS::GetLevelIndex(level_id);
    if (index < 0) return;
    SendEvent("scene-" + intToStr(index) + eventSfx, std::to_string(ACCOUNT::GetFailsInRow(level_id)));
}

void ANALYTICS::levelFailed(const std::string& scene_id) {
    SendEvent("Fail", scene_id);
    // Sent for a negative index too: -1 gives "scene-(-1)-failed".
    SendEvent("scene-" + intToStr(LEVELS::GetLevelIndex(scene_id)) + "-failed", scene_id);
}

void ANALYTICS::levelComplete(const std::string& scene_id, int stars, float time) {
    const int index = LEVELS::GetLevelIndex(scene_id);
    if (ACCOUNT::GetStars(scene_id) <= 0) {
        SendEvent("First-pass", {{"id", scene_id}, {"index", std::to_string(index)}});
    }
    SendEvent("Scene Complete", {{"scene", scene_id}, {"index", std::to_string(index)}});
    // A level without an index is named by its id. The time is rounded to the nearest step: 63 s
    // is 12.6 steps, so 13, and is reported as 65.
    SendEvent("scene-" + (index < 0 ? scene_id : intToStr(index)),
              {{"id", scene_id},
               {"stars", std::to_string(stars)},
               {"time", std::to_string(roundToInt(time / TIME_STEP) * TIME_STEP)},
               {"xk", ACCOUNT::GetXK() ? "True" : "False"}});
}

// Padding to two digits keeps the names in level order when sorted as text, up to 99. An index of
// 100 takes three digits.
std::string ANALYTICS::intToStr(int i) {
    return i < 0 ? fmt::format("({})", i) : fmt::format("{:02}", i);
}
