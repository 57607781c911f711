/*
 * Lets the automatic players loose on the levels and judges them by the reports that come back.
 * Most tests fill in a Playtest::Setup, hand it to the fixture's run() and check the result,
 * stars, leftovers or state hash of the SceneReports it returns. The parts beneath are also tried
 * alone: the Recorder is stepped frame by frame, and a Child is made to press, move and steer. The
 * parameterised tests run once for each name from allLevels(), whose order the story test relies
 * on too.
 */
#include "playtest/Playtest.h"

#include "minigames/GameDrive.h"
#include "minigames/GameDriveVehicle.h"
#include "platform/base/Files.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Screen.h"
#include "playtest/players/Players.h"
#include "support/LevelTest.h"

namespace {

using Player = Playtest::Player;
using Outcome = Game::Outcome;

class PlaytestTest : public LevelTest {
protected:
    // Setup is taken by value so that the reporting callback can be put into this copy; an
    // onReport set by the caller is replaced. The callback writes to a local vector, so it must
    // not be called once run() has returned.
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

// The order counts: the 32 numbered levels come first, from "scene-01", and the two bonus levels
// last. The story test puts "end" between them by position.
std::vector<std::string> allLevels() {
    std::vector<std::string> names;
    for (int number = 1; number <= 32; ++number) names.push_back(fmt::format("scene-{:02}", number));
    names.insert(names.end(), {"bonus-1", "bonus-2"});
    return names;
}

/// A level's whole time limit and the start before it, or the longest idle run when it has none.
std::optional<float> timeLimitOf(const std::string& scene) {
    constexpr float START_SECONDS = 10;
    const float limit = LEVELS::GetLevelByVisual(scene)->timeCooper;
    // A limit of 50 gives a run of 60 seconds. A limit of zero or less counts as none and gives
    // nullopt.
    return limit > 0 ? std::optional(limit + START_SECONDS) : std::nullopt;
}

class EveryLevelTest : public PlaytestTest, public testing::WithParamInterface<std::string> {};

// The story test plays each of them by touch at 4:3.
TEST_P(EveryLevelTest, IsWonByMouseOnAWideScreen) {
    // This is 20:9, so the level is seen in a much wider frame than in the story test.
    screen().fitInto(2400, 1080);
    const SceneReport report = run({.scene = GetParam(), .pointing = Child::Pointing::Mouse}).at(0);
    EXPECT_EQ(report.result, Outcome::Win);
    EXPECT_EQ(report.stars, 3);
}

TEST_P(EveryLevelTest, IsNotWonByDoingNothing) {
    const SceneReport report =
        run({.scene = GetParam(), .player = Player::Idle, .seconds = timeLimitOf(GetParam())}).at(0);
    // A fail and a play left undecided both pass; what must not happen is a win without any input.
    EXPECT_NE(report.result, Outcome::Win);
}

TEST_P(EveryLevelTest, CanStillBeWonAfterTheMonkey) {
    const std::vector<SceneReport> reports =
        run({.scene = GetParam(), .player = Player::Monkey, .seconds = 20});
    // Random play may end in several reports, so the win is asked of the last one, while tidiness
    // is asked of them all.
    EXPECT_EQ(reports.back().result, Outcome::Win);
    expectTidy(reports);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, testing::ValuesIn(allLevels()), [](auto test) {
    // GoogleTest does not take a hyphen in a test name, so "scene-01" becomes "scene01". The
    // lambda gets its own copy, which leaves the parameter of the test as it was.
    std::erase(test.param, '-');
    return test.param;
});

TEST_F(PlaytestTest, TheStoryIsPlayedFromTheBootScreenToTheEndAndThenTheBonusLevels) {
    const std::vector<SceneReport> reports = run({});
    std::vector<std::string> won;
    for (const SceneReport& report : reports) {
        // The closing scene has no win to report and is let in by its name. Lost plays and scenes
        // that are not levels drop out here, but a level won twice would appear twice and break
        // the comparison.
        if (report.result == Outcome::Win || report.scene == "end") won.push_back(report.scene);
    }
    std::vector<std::string> expected = allLevels();
    // Two before the end is the place between "scene-32" and "bonus-1".
    expected.insert(expected.end() - 2, "end");
    EXPECT_EQ(won, expected);
    expectTidy(reports);
}

TEST_F(PlaytestTest, DriverTurnsAwayFromARockThatHoldsTheBoatAndThenFollowsTheArrowOn) {
    // A rock at the lane's right edge, and the waypoint past it.
    provide("scenes/scene-25.xml", R"(<scene><object name="GAME">
        <GameDrive progress="#WAY" progressStars="#HEARTS" rule="#WHEEL" ruleRate="-0.35" pointer="#ARROW"
                   vehicle="#BOAT" vehicleForce="1500" vehicleMaxSpeed="400" maxDist="3500" maxBumpCount="6"
                   pointerDotRadius="300" pointerDots="#waypoint"/>
        <object template="VOYAGE">
          <change object="OVERLAY"><object name="HEARTS" template="COUNTER-HEARTS"/></change>
        </object>
        <object template="VOYAGE-ROCK" position="800 0 1200"/>
        <object name="waypoint" position="500 0 2500"/>
      </object></scene>)");
    play("scene-25");
    // Someone else steers into the corner of the rock and the edge, and lets go.
    const Object& wheel = *find("WHEEL");
    // A point on a circle of 100 units around the wheel's centre. Dragging a finger along such
    // points turns the wheel.
    const auto rim = [&](float degrees) { return wheel.xy() + directionOf(-degrees) * 100.0f; };
    input().fingerDown(0, rim(0));
    for (int step = 1; step <= 10; ++step) {
        runFrames();
        // Ten steps of 13 degrees make 130. The angle is negated in rim, and -130 times the
        // ruleRate of -0.35 is 45.5, which agrees with the heading of about 45 asserted below.
        input().fingerMove(0, rim(13.0f * static_cast<float>(step)));
    }
    // Gives the last move a frame of its own before the finger is lifted.
    runFrames();
    input().fingerUp(0);
    const GameDriveVehicle& boat = *find("BOAT")->get<GameDriveVehicle>();
    // The boat needs time to get going first, or its standstill at the start would pass for being
    // held.
    runFor(1);
    ASSERT_TRUE(runUntil([&] { return length(boat.Velocity()) < 1; })) << "the boat is not held";
    runFor(1);
    ASSERT_NEAR(game<GameDrive>().heading(), 45, 1);

    float leftmost = 45;
    const double start = now();
    // The driver calls this whenever it lets time pass, so the lowest heading is noted frame by
    // frame. The exception ends a drive that would otherwise go on for as long as the boat is
    // stuck.
    Child child(Child::Pointing::Touch, [&] {
        runFrames();
        leftmost = std::min(leftmost, game<GameDrive>().heading());
        if (since(start) > 60) throw std::runtime_error("the boat is still held");
    });
    playDrive(game<GameDrive>(), child);
    // The heading began at 45, so less than -30 means that the driver steered right across the
    // middle and well to the other side.
    EXPECT_LT(leftmost, -30) << "the driver did not turn away";
    EXPECT_EQ(result(), won(2));
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameRun) {
    const auto hashOfNewGame = [&](uint64_t seed) {
        // The save goes before the restart, so the new game cannot read it, and the dice are set
        // after the restart, so numbers drawn while starting do not count.
        std::filesystem::remove("account.save");
        restart();
        dice() = Random(seed);
        return run({.scene = "scene-22"}).at(0).stateHash;
    };
    const uint32_t first = hashOfNewGame(1);
    EXPECT_EQ(hashOfNewGame(1), first);
    // Without this a hash that never changes would pass the test as well.
    EXPECT_NE(hashOfNewGame(2), first);
}

TEST_F(PlaytestTest, AStartAndALevelLeaveTheFilesOfOthersInTheDataFolderAsTheyWere) {
    // A folder that a person chose, with files of others, some named as replacements once were.
    const std::pair<const char*, const char*> others[] = {{"thesis.new", "Chapter one"},
                                                          {"photo.png.new", "a photo"},
                                                          {".writable", "no"},
                                                          {"notes", "buy milk"}};
    // The files are written before the folder is entered, so that the start already finds them
    // there.
    for (const auto& [name, bytes] : others) replaceFile(name, bytes);
    enterDataFolder(dataFolder.path());
    EXPECT_EQ(run({.scene = "scene-01"}).at(0).result, Outcome::Win);
    // Shows that the game did write to this folder, without which the untouched files would prove
    // nothing.
    EXPECT_TRUE(std::filesystem::exists("account.save"));
    for (const auto& [name, bytes] : others) EXPECT_EQ(readFile(name), std::string(bytes)) << name;
}

TEST_F(PlaytestTest, WhatASceneLeavesBehindAndItsErrorsAreCounted) {
    provideScene("first", "<Game interfaceOn='false'/>");
    provideScene("second", "<Game interfaceOn='false'/>");
    std::vector<SceneReport> reports;
    Recorder recorder({.onReport = [&](const SceneReport& report) { reports.push_back(report); }});
    content().loadScene("first");
    recorder.runFrame();

    // With the Game gone first, the object and the pause made next are no longer cleared away with
    // it, and both are counted when the second scene is reported.
    game().Kill();
    Object::create("litter");
    ++Game::pauseCount();
    content().instantiate("NO-SUCH-TEMPLATE");
    content().loadScene("second");
    recorder.runFrame();
    recorder.finish();

    // Compares the recorder's count with the errors the test support gathered itself; the next
    // line pins both to the one missing template.
    EXPECT_EQ(reports.at(0).errors, std::ssize(takeErrors()));
    EXPECT_EQ(reports.at(0).errors, 1);
    EXPECT_EQ(reports.at(1).leftovers, 2);
}

TEST_F(PlaytestTest, TheChildIsNoQuickerThanAChildAndStaysOnTheScreen) {
    Child child(Child::Pointing::Touch, [] { runFrames(); });
    EXPECT_FALSE(child.tap(Spot::onScreen({-5, 100})));

    double start = now();
    for (int i = 0; i < 5; ++i) child.press(Spot::onScreen({100, 100}));
    // Five presses in at least 2 seconds means 0.4 seconds or more for each on average.
    EXPECT_GE(since(start), 2);

    start = now();
    // The target is far beyond the right edge and the last argument is huge, yet the move must
    // take its time and the touch must stop on the screen.
    child.moveTo(Spot::onScreen({5000, 100}), 1e6f);
    EXPECT_GE(since(start), 0.6f);
    EXPECT_LT(input().touches().at(0).position.x, 1024);
}

}  // namespace
