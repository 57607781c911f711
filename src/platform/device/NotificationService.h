#pragma once

#include <cstdint>
#include <string>

/// Has the system show reminders while the game is not running.
class NotificationService {
public:
    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        int64_t delaySeconds = 0;
        /// The number that the game's icon then shows.
        int badge = 0;
    };

    virtual ~NotificationService() = default;

    /// From now on notifications that arrive during play are left to the game, and keep the ids it gave them.
    virtual void start() = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
};
