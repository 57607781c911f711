#pragma once

#include <string>

#include "platform/base/Event.h"

/// Where rewarded videos come from.
class VideoAdService {
public:
    enum class Outcome { Failed, Skipped, Finished };

    virtual ~VideoAdService() = default;

    virtual bool isSupported() const = 0;
    virtual void start(const std::string& gameId) = 0;
    virtual bool isStarted() const = 0;
    virtual bool hasVideo() const = 0;
    /// Ends in `onEnded`, within the call or later.
    virtual void show() = 0;

    Event<Outcome> onEnded;
};
