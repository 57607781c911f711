#pragma once

#include <memory>

#include "platform/device/AdNetwork.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/ExpansionDownloader.h"
#include "platform/device/NotificationService.h"
#include "platform/device/VideoAdService.h"

/// The outside services that a phone offers. These begin as a desktop's, which have no ads and nothing to
/// fetch, and only write events and reminders to the verbose log. A port or a test puts its own in their
/// place before the game starts.
struct Services {
    Services();

    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<VideoAdService> videoAds;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<ExpansionDownloader> expansion;
};

Services& services();
