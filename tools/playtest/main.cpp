/*
 * Runs the playtest from the command line: reads the options, enters a data folder, starts the
 * engine, wires the game and plays it. Each report goes through a callback that prints it as a
 * line of JSON. The data folder is entered before the engine starts, and the game is wired and
 * played while the engine exists. Standard exceptions from any of these steps end up in main(),
 * which logs them and returns failure.
 */
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Options.h"
#include "app/Wiring.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/Content.h"
#include "platform/device/DataFolder.h"
#include "playtest/Playtest.h"

EnumNames<Playtest::Player> enumNames(Playtest::Player) {
    using enum Playtest::Player;
    return {{"good", Good}, {"idle", Idle}, {"monkey", Monkey}};
}

EnumNames<Child::Pointing> enumNames(Child::Pointing) {
    return {{"touch", Child::Pointing::Touch}, {"mouse", Child::Pointing::Mouse}};
}

namespace {

void print(const SceneReport& report) {
    std::puts(report.toJson().c_str());
    // When the output is a pipe or a file, it is buffered; flushing lets a reader see each line at
    // once.
    std::fflush(stdout);
}

int playtest(int argc, const char* const* argv) {
    Options options;
    Playtest::Setup setup{.recording = {.onReport = print}};
    // An alias, so the path made absolute below lands in the setup itself.
    std::string& shots = setup.recording.shotsFolder;
    bool story = false;
    int64_t seed = 1;

    CommandLine commandLine("playtest",
                            "Plays the game with simulated fingers, and prints a line for each scene.");
    commandLine.option("--scene", "NAME", setup.scene, "Open this level or screen");
    commandLine.flag("--story", story, "Play from the boot screen to the end, and then the bonus levels");
    commandLine.option("--player", "good|idle|monkey", setup.player, "Who plays (default good)");
    // The optional is filled only when the option is given; otherwise it stays as Setup made it.
    commandLine.option(
        "--seconds", "N", [&](std::string_view text) { parseText(text, setup.seconds.emplace()); },
        "The longest run of idle (default 660), or the monkey's time (default 30)");
    commandLine.option("--seed", "N", seed, "Of the game's and the player's random numbers (default 1)");
    commandLine.option("--input", "touch|mouse", setup.pointing,
                       "What the player points with (default touch)");
    commandLine.flag("--draw", setup.recording.draw, "Draw every frame off screen");
    commandLine.option("--shots", "DIR", shots, "Write screenshots there");
    options.addTo(commandLine);
    if (!commandLine.parse(argc, argv)) return EXIT_SUCCESS;
    // Both sides are true for --story alone and false for --scene alone; giving both or neither
    // makes them differ.
    if (story != setup.scene.empty()) throw std::runtime_error("give either --scene NAME or --story");

    if (!shots.empty()) {
        shots = std::filesystem::absolute(shots);
        std::filesystem::create_directories(shots);
    }
    // Declared before the engine, so it is destroyed after it.
    const TemporaryFolder temporary;
    enterDataFolder(options.dataFolder.empty() ? temporary.path().string() : options.dataFolder);
    // A negative seed wraps round: -1 becomes the largest 64-bit value.
    const Engine running({.contentFolder = bakedFolder(), .seed = static_cast<uint64_t>(seed)});
    options.apply();
    wireGame();
    // This step leaves the progress in a folder named by the user alone.
    if (options.dataFolder.empty()) Playtest::unlock(setup.scene);
    Playtest(setup).run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return playtest(argc, argv);
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
