#include "playtest/Playtest.h"

#include "platform/device/Screen.h"
#include "support/LevelTest.h"

namespace {

using Player = Playtest::Player;
using Outcome = Game::Outcome;

class PlaytestTest : public LevelTest {
protected:
    std::vector<SceneReport> run(Playtest::Setup setup) {
        std::vector<SceneReport> reports;
        setup.recording.onReport = [&](const SceneReport& report) { reports.push_back(report); };
        Playtest::unlock(setup.scene);
        Playtest(setup).run();
        return reports;
    }

    void expectTidy(const std::vector<SceneReport>& reports) {
        for (const SceneReport& report : reports) EXPECT_EQ(report.leftovers, 0) << "in " << report.scene;
    }
};

std::vector<std::string> allLevels() {
    std::vector<std::string> names;
    for (int number = 1; number <= 32; ++number) names.push_back(fmt::format("scene-{:02}", number));
    names.insert(names.end(), {"bonus-1", "bonus-2"});
    return names;
}

class EveryLevelTest : public PlaytestTest, public testing::WithParamInterface<std::string> {};

// The story test plays each of them by touch at 4:3.
TEST_P(EveryLevelTest, IsWonByMouseOnAWideScreen) {
    screen().fitInto(2400, 1080);
    const SceneReport report = run({.scene = GetParam(), .pointing = Child::Pointing::Mouse}).at(0);
    EXPECT_EQ(report.result, Outcome::Win);
    EXPECT_EQ(report.stars, 3);
}

TEST_P(EveryLevelTest, IsNotWonByDoingNothing) {
    EXPECT_NE(run({.scene = GetParam(), .player = Player::Idle, .seconds = 150}).at(0).result, Outcome::Win);
}

TEST_P(EveryLevelTest, CanStillBeWonAfterTheMonkey) {
    const std::vector<SceneReport> reports =
        run({.scene = GetParam(), .player = Player::Monkey, .seconds = 20});
    EXPECT_EQ(reports.back().result, Outcome::Win);
    expectTidy(reports);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, testing::ValuesIn(allLevels()), [](auto test) {
    std::erase(test.param, '-');
    return test.param;
});

TEST_F(PlaytestTest, TheStoryIsPlayedFromTheBootScreenToTheEndAndThenTheBonusLevels) {
    const std::vector<SceneReport> reports = run({});
    std::vector<std::string> won;
    for (const SceneReport& report : reports) {
        if (report.result == Outcome::Win || report.scene == "end") won.push_back(report.scene);
    }
    std::vector<std::string> expected = allLevels();
    expected.insert(expected.end() - 2, "end");
    EXPECT_EQ(won, expected);
    expectTidy(reports);
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameRun) {
    const auto hashOfNewGame = [&](uint64_t seed) {
        std::filesystem::remove("account.save");
        restart();
        dice() = Random(seed);
        return run({.scene = "scene-22"}).at(0).stateHash;
    };
    const uint32_t first = hashOfNewGame(1);
    EXPECT_EQ(hashOfNewGame(1), first);
    EXPECT_NE(hashOfNewGame(2), first);
}

TEST_F(PlaytestTest, WhatASceneLeavesBehindAndItsErrorsAreCounted) {
    provideScene("first", "<Game interfaceOn='false'/>");
    provideScene("second", "<Game interfaceOn='false'/>");
    std::vector<SceneReport> reports;
    Recorder recorder({.onReport = [&](const SceneReport& report) { reports.push_back(report); }});
    content().loadScene("first");
    recorder.runFrame();

    game().Kill();
    Object::create("litter");
    ++Game::pauseCount();
    content().instantiate("NO-SUCH-TEMPLATE");
    content().loadScene("second");
    recorder.runFrame();
    recorder.finish();

    EXPECT_EQ(reports.at(0).errors, std::ssize(takeErrors()));
    EXPECT_EQ(reports.at(0).errors, 1);
    EXPECT_EQ(reports.at(1).leftovers, 2);
}

TEST_F(PlaytestTest, TheChildIsNoQuickerThanAChildAndStaysOnTheScreen) {
    Child child(Child::Pointing::Touch, [] { runFrames(); });
    EXPECT_FALSE(child.tap(Spot::onScreen({-5, 100})));

    double start = now();
    for (int i = 0; i < 5; ++i) child.press(Spot::onScreen({100, 100}));
    EXPECT_GE(since(start), 2);

    start = now();
    child.moveTo(Spot::onScreen({5000, 100}), 1e6f);
    EXPECT_GE(since(start), 0.6f);
    EXPECT_LT(input().touches().at(0).position.x, 1024);
}

}  // namespace
