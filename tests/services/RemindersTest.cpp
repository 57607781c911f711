/*
 * Checks when the game schedules its reminders, and with what text, delay and badge. The fixture
 * fixes the time zone before the game starts, so that hours of the day are the same on any
 * machine. Tests move the clock with skipTo(), then quit or pause, and read what
 * ScriptedNotifications holds.
 */
#include <cstdlib>

#include "core/ACCOUNT.h"
#include "core/RecordLocalization.h"
#include "services/NotificationsManager.h"
#include "services/ServicesTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr int HOUR = 3600, DAY = 24 * HOUR;

/// Its clocks are three hours ahead of UTC.
class RemindersTest : public ServicesTest {
protected:
    // In TZ strings the sign is reversed: -3 means three hours ahead of UTC. The zone is set
    // before the start-up so that the game never sees the machine's own.
    RemindersTest() {
        setZone("<+03>-3");
        ObjBase::initROOT();
    }
    ~RemindersTest() override { setZone(formerZone); }

    static void skipTo(double hourOfDay) {
        // Aims at the next day, so the skip is positive at any hour. From 14:00 local time to
        // 10:00 it is 24 + 10 - 14 = 20 hours.
        skip(DAY + hourOfDay * HOUR - std::fmod(calendarNow() + 3 * HOUR, DAY));
    }
    static void pauseAndResume() {
        engine().setInBackground(true);
        engine().setInBackground(false);
    }

private:
    static void setZone(const std::optional<std::string>& zone) {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    // Initialized before the constructor's body changes TZ. The text is copied, as setenv() may
    // invalidate what getenv() returned.
    std::optional<std::string> formerZone =
        getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(RemindersTest, QuittingSchedulesTheFour) {
    // The scripted badge begins at -1, so 0 shows that the start-up has reset it.
    EXPECT_EQ(notifications->badge, 0);
    ACCOUNT::AddResults("scene-01", 3);
    skipTo(10);
    engine().quit();

    const RecordLevel& next = *LEVELS::GetLevel("scene-02");
    const auto daily = [](int id, int days, int badge) {
        const auto text = [&](const char* part) {
            return RecordLocalization::getStringLoc(fmt::format("push-day{}-{}", days, part)).ru;
        };
        // Fails if a lookup merely hands back its key, such as "push-day3-title".
        EXPECT_THAT(text("title"), Not(testing::StartsWith("push")));
        return FieldsAre(id, text("title"), text("message"), days * DAY, badge);
    };
    EXPECT_THAT(notifications->scheduled,
                ElementsAre(FieldsAre(100, next.txt_title.ru, next.txt_intro.ru, 23 * HOUR, 1),
                            daily(201, 3, 2), daily(202, 7, 3), daily(203, 14, 4)));
}

TEST_F(RemindersTest, EachPauseReplacesThemAndNoneComesAtNight) {
    const struct {
        double pausedAt, nextLevelIn, thirdDayIn;
    } cases[] = {{8.5, 12, 72.5}, {9, 24, 72}, {20.5, 12.5, 72}, {21, 12, 84}, {23.5, 12, 81.5}};
    for (const auto& [pausedAt, nextLevelIn, thirdDayIn] : cases) {
        skipTo(pausedAt);
        pauseAndResume();
        ASSERT_EQ(notifications->scheduled.size(), 4u);
        EXPECT_EQ(notifications->scheduled[0].delaySeconds, nextLevelIn * HOUR) << pausedAt;
        EXPECT_EQ(notifications->scheduled[1].delaySeconds, thirdDayIn * HOUR) << pausedAt;
    }
}

TEST_F(RemindersTest, ThoseThatArePastAreSkippedAndAFinishedStoryHasNone) {
    std::vector<NotificationData> list = NotificationsManager::DailyNotifications(1);
    // The first was due in three days, so four days less puts it in the past.
    list[0].date -= std::chrono::days(4);
    NotificationsManager::Push(list);
    ASSERT_EQ(notifications->scheduled.size(), 2u);
    EXPECT_EQ(notifications->scheduled[0].badge, 1);

    for (const RecordLevel& level : LEVELS::GetLevels("default")) ACCOUNT::AddResults(level.id, 1);
    // With each level finished there is no next one to announce, and the pause also removes the
    // two that were pushed above.
    pauseAndResume();
    EXPECT_THAT(notifications->scheduled, IsEmpty());
}

}  // namespace
