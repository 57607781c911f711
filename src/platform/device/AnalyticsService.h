/*
 * An interface for starting an event counter and sending it named events, whose parameters are
 * texts keyed by name, so each name occurs once per event.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

/// Where the events of play are counted.
class AnalyticsService {
public:
    struct Setup {
        std::optional<std::string> apiKey;
        bool reportCrashes = false;
        bool verboseLog = false;
        bool messaging = false;
    };

    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;

    virtual void start(const Setup& setup) = 0;
    virtual void send(const std::string& event, const Parameters& parameters) = 0;
};
