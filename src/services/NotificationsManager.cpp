/*
 * Turns the moment of leaving the game into up to four dated reminders. Going to the background or
 * quitting calls PushNotifications, which builds one for the next level and three for longer
 * absences; Push then clears what was scheduled and hands those still in the future to the
 * platform's notification service. Dates are in the device's local time throughout, so they may be
 * compared with localNow but not with calendarNow. No list is kept here between calls.
 */
#include "services/NotificationsManager.h"

#include <fmt/chrono.h>

#include <cmath>
#include <ctime>

#include "core/LEVELS.h"
#include "core/RecordLocalization.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/device/Services.h"

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

constexpr int NEXT_LEVEL_ID = 100;
constexpr hours NEXT_LEVEL_DELAY{12};
constexpr int NEXT_LEVEL_PRIORITY = 10;
constexpr int DAILY_PRIORITY = 1;

// The days also choose the texts: dailyText builds the key from them, so 3 gives push-day3-title
// and push-day3-message. A changed delay needs texts under its new key.
constexpr struct {
    int id;
    days delay;
} DAILY_REMINDERS[] = {{201, days(3)}, {202, days(7)}, {203, days(14)}};

LocalTime localNow() {
    const auto moment = static_cast<std::time_t>(calendarNow());
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_gmtoff is the zone's distance from UTC in seconds: two hours east of it, 7200 is added
    // and 10:00 UTC becomes 12:00.
    const std::chrono::duration<double> sinceEpoch(calendarNow() + static_cast<double>(local.tm_gmtoff));
    return LocalTime(floor<LocalTime::duration>(sinceEpoch));
}

minutes timeOfDay(float hoursPointMinutes) {
    const float whole = std::floor(hoursPointMinutes);
    return hours(static_cast<int>(whole)) + minutes(static_cast<int>((hoursPointMinutes - whole) * 100));
}

const RecordLevel* nextLevel() {
    return LEVELS::GetLevel(LEVELS::GetLastLevelIndex(LEVELS::DefaultTypeId), LEVELS::DefaultTypeId);
}

std::string dailyText(days delay, std::string_view part) {
    return RecordLocalization::textOf(fmt::format("push-day{}-{}", delay.count(), part));
}

}  // namespace

int64_t NotificationData::seconds() const {
    return duration_cast<std::chrono::seconds>(date - localNow()).count();
}

std::string NotificationData::ToString() const {
    // The date already includes the zone's offset, so it is formatted with gmtime, which adds
    // none; localtime would count it twice.
    const std::time_t shown = floor<std::chrono::seconds>(date).time_since_epoch().count();
    return fmt::format("{{id={}, priority={}, date={:%F %T}, title={}, message={}}}", id, priority,
                       fmt::gmtime(shown), title, message);
}

void NotificationsManager::onCreate() {
    services().notifications->start();
    Clear();
    // Should both events come for one exit, the second call replaces the reminders of the first,
    // because Push clears before it schedules.
    engine().onQuit.subscribe(*this, PushNotifications);
    engine().onBackground.subscribe(*this, [](bool paused) {
        Log::debug("APPLICATION {}", paused ? "PAUSED" : "RESUME AFTER PAUSED");
        if (paused) PushNotifications();
    });
}

// With the window from 9 to 21, 8:00 becomes 9:00, 15:00 stays, and 21:00 or later becomes 9:00 of
// the next day. The windows must be in ascending order, since the first one that ends after the
// date is taken.
LocalTime NotificationsManager::CorrectTime(LocalTime date) {
    const auto day = floor<days>(date);
    for (const DayTime& window : daytimes_to_call) {
        if (date < day + timeOfDay(window.timeTo))
            return std::max<LocalTime>(date, day + timeOfDay(window.timeFrom));
    }
    return day + days(1) + timeOfDay(daytimes_to_call[0].timeFrom);
}

void NotificationsManager::Clear() {
    services().notifications->cancelAll();
    services().notifications->setBadge(0);
}

void NotificationsManager::PushNotifications() {
    std::vector<NotificationData> list = NextLevelNotification(NEXT_LEVEL_PRIORITY);
    for (NotificationData& daily : DailyNotifications(DAILY_PRIORITY)) list.push_back(std::move(daily));
    Push(list);
}

void NotificationsManager::Push(const std::vector<NotificationData>& list) {
    Clear();
    int number = 0;
    for (const NotificationData& notification : list) {
        // The badge counts only what is really scheduled, so four future dates get 1, 2, 3 and 4.
        if (notification.seconds() > 0) Schedule(notification, ++number);
    }
}

void NotificationsManager::Schedule(const NotificationData& notification, int number) {
    Log::debug("***** PushNotification: {}", notification.ToString());
    services().notifications->schedule({.id = notification.id,
                                        .title = notification.title,
                                        .text = notification.message,
                                        .delaySeconds = notification.seconds(),
                                        .badge = number});
}

std::vector<NotificationData> NotificationsManager::NextLevelNotification(int priority) {
    const RecordLevel* level = nextLevel();
    if (!level) return {};
    return {{.id = NEXT_LEVEL_ID,
             .priority = priority,
             .date = CorrectTime(localNow() + NEXT_LEVEL_DELAY),
             .title = level->txt_title.getStringOrRussian(),
             .message = level->txt_intro.getStringOrRussian()}};
}

std::vector<NotificationData> NotificationsManager::DailyNotifications(int priority) {
    if (!nextLevel()) return {};
    std::vector<NotificationData> list;
    for (const auto& [id, delay] : DAILY_REMINDERS) {
        list.push_back({.id = id,
                        .priority = priority,
                        .date = CorrectTime(localNow() + delay),
                        .title = dailyText(delay, "title"),
                        .message = dailyText(delay, "message")});
    }
    return list;
}
