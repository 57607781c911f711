#pragma once

#include <optional>
#include <string>

#include "platform/device/AnalyticsService.h"

struct RecordLevel;

/// The game's events, handed to the analytics service as they come.
class ANALYTICS {
public:
    static void Init();
    /// The key for the store that the build is for, if it has one.
    static std::optional<std::string> ApiKey();

    /// With the one parameter "value".
    static void SendEvent(const std::string& eventName, const std::string& eventValue);
    static void SendEvent(const std::string& eventName, const AnalyticsService::Parameters& dict);

    // These two send nothing for null.
    static void levelStart(const RecordLevel* recordLevel);
    static void levelAbort(const RecordLevel* recordLevel);
    static void levelEvent(const std::string& level_id, const std::string& eventName,
                           const std::string& eventSfx);
    static void levelFailed(const std::string& scene_id);
    /// To be called before the result is saved, since the save tells whether this is the first pass.
    static void levelComplete(const std::string& scene_id, int stars, float time);

    /// A level's index as it stands in the names of events: "07", "12", "(-1)".
    static std::string intToStr(int i);
};
