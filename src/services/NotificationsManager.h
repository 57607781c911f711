#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A moment as the device's own clock and calendar show it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

struct NotificationData {
    int id = 0;
    int priority = 0;
    LocalTime date;
    std::string title;
    std::string message;

    /// The whole seconds from now until `date`.
    int64_t seconds() const;
    std::string ToString() const;
};

/// Whenever the game goes to the background or quits, schedules reminders to come back, in place of the
/// former ones. They never come at night.
class NotificationsManager final : public Component {
public:
    /// A part of the day. The fraction of an hour is its minutes: 9.30 is half past nine.
    struct DayTime {
        float timeFrom;
        float timeTo;
    };

    static constexpr DayTime daytimes_to_call[] = {{9, 21}};

    /// The first moment from `date` on that lies in one of those parts of the day.
    static LocalTime CorrectTime(LocalTime date);

    static void Clear();
    static void PushNotifications();
    /// Leaves out those that are not due in the future.
    static void Push(const std::vector<NotificationData>& list);
    /// `number` is the badge that the game's icon then shows.
    static void Schedule(const NotificationData& notification, int number);

    // Both are empty when the story has been played to its end.
    static std::vector<NotificationData> NextLevelNotification(int priority);
    static std::vector<NotificationData> DailyNotifications(int priority);

private:
    void onCreate() override;
};
