/*
 * Checks which events reach the analytics service when levels are started, won, failed or left,
 * and with which key the service starts. Levels are played through play() and send(), and a few
 * reports are called directly for ids that no list knows. takeEvents() hands over the events so
 * far and clears them, so each expectation covers only what happened since the call before.
 */
#include "core/BuildSettings.h"
#include "services/ANALYTICS.h"
#include "services/ServicesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, StartsWithTheKeyOfItsStore) {
    // The store has to be set before startUp(), which chooses the key.
    settings().storeKind = StoreKind::Samsung;
    startUp();
    const AnalyticsService::Setup& setup = analytics->setup;
    EXPECT_EQ(setup.apiKey, ifGiven(BuildSettings::analyticsKeySamsung));
    EXPECT_TRUE(setup.reportCrashes && setup.verboseLog && setup.messaging);
}

TEST_F(AnalyticsTest, ALevelReportsHowEachPlayWent) {
    play("scene-02", LEVEL);
    send("FAIL");
    // Levels are numbered from 0, so scene-02 reports as number 1, written 01 in the event names.
    // The value of the start event is 0 here and 1 in the next play, after the one failure.
    EXPECT_THAT(takeEvents(), ElementsAre("Scene Start: value=scene-02", "scene-01-start: value=0",
                                          "Fail: value=scene-02", "scene-01-failed: value=scene-02"));

    play("scene-02");
    runFor(13);
    send("WIN");
    // Times are reported in steps of five: the 13 seconds played become 15, and the 12.5 of the
    // last test become 10.
    EXPECT_THAT(takeEvents(),
                ElementsAre("Scene Start: value=scene-02", "scene-01-start: value=1",
                            "First-pass: id=scene-02 index=1", "Scene Complete: index=1 scene=scene-02",
                            "scene-01: id=scene-02 stars=2 time=15 xk=False"));

    play("scene-02");
    takeEvents();
    send("WIN");
    // First-pass is missing now, because the level was already won in the play before.
    EXPECT_THAT(takeEvents(), ElementsAre("Scene Complete: index=1 scene=scene-02",
                                          "scene-01: id=scene-02 stars=3 time=0 xk=False"));
}

TEST_F(AnalyticsTest, OnlyLeavingDuringPlayIsAnAbort) {
    provideScene("index", "");
    provideScene("scene-12", LEVEL);
    open("scene-12");
    // The level is open but its play has not begun, so leaving it is not an abort.
    send("MENU_MESSAGE_MAIN");
    EXPECT_THAT(takeEvents(), IsEmpty());

    play("scene-12");
    takeEvents();
    send("MENU_MESSAGE_MAIN");
    // Sent a second time, the message must not count as a second abort.
    send("MENU_MESSAGE_MAIN");
    EXPECT_THAT(takeEvents(), ElementsAre("Scene Abort: value=scene-12", "scene-11-abort: value=0"));
}

TEST_F(AnalyticsTest, WhatIsInNoListHasNoNumber) {
    const RecordLevel unknown{.id = "start"};
    // A missing level reports nothing at all; the first event expected below already belongs to
    // the unknown one.
    ANALYTICS::levelStart(nullptr);
    ANALYTICS::levelStart(&unknown);
    ANALYTICS::levelFailed("start");
    ANALYTICS::levelComplete("start", 1, 12.5);
    EXPECT_THAT(takeEvents(),
                ElementsAre("Scene Start: value=start", "Fail: value=start", "scene-(-1)-failed: value=start",
                            "First-pass: id=start index=-1", "Scene Complete: index=-1 scene=start",
                            "scene-start: id=start stars=1 time=10 xk=False"));
}

}  // namespace
