/*
 * Starts the program, runs the game and turns the outcome into an exit code. `play` reads the
 * command line, finds the folders, builds the window and then the engine, applies the options,
 * wires the game and loads the first scene before it enters the window's loop. Any standard
 * exception on this way ends in `main`, which logs it and reports failure.
 */
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/Options.h"
#include "app/Wiring.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/Content.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Window.h"

// The spellings that stand for each store. The help of `--store` repeats them by hand, so a new
// one belongs in both places.
EnumNames<StoreKind> enumNames(StoreKind) {
    return {{"google", StoreKind::GooglePlay}, {"apple", StoreKind::Apple}, {"samsung", StoreKind::Samsung}};
}

namespace {

constexpr const char* PROGRAM = "plimboki";
constexpr const char* TITLE = "Плимбоки";

// Keeps the fraction of a second, since the duration is a double.
double secondsSince1970() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Checks for the folder up front, so missing content is reported before any window opens.
std::string findContent() {
    const std::string folder = bakedFolder();
    if (!std::filesystem::is_directory(folder))
        throw ContentError(folder + ": the game's content is missing");
    return folder;
}

int play(int argc, const char* const* argv) {
    Options options;
    bool fullscreen = false;
    CommandLine commandLine(PROGRAM, fmt::format("{}, a story game for children of 3 to 7.", TITLE));
    options.addTo(commandLine);
    commandLine.flag("--fullscreen", fullscreen, "Fill the display");
    commandLine.option("--store", "google|apple|samsung", options.game.storeKind,
                       "The app store (default google)");
    // A request for help ends here with success, before any folder is entered or window opened.
    if (!commandLine.parse(argc, argv)) return EXIT_SUCCESS;

    const std::string contentFolder = findContent();
    // The user's own folder is only worked out when `--data` gave none.
    enterDataFolder(options.dataFolder.empty() ? userDataFolder(PROGRAM).string() : options.dataFolder);
    // Declared before the engine, so it is destroyed after it. The engine can therefore count on
    // the window throughout its own life.
    Window window(
        {.title = TITLE, .width = options.width, .height = options.height, .fullscreen = fullscreen});
    Engine running(
        {.contentFolder = contentFolder, .seed = std::random_device()(), .calendarTime = secondsSince1970()});
    // Needs the engine above, because the screen, the settings and the web server's name belong to
    // the current one.
    options.apply();
    window.attach();
    audio().attach(openSoundDevice());

    // Must come before `loadScene`, which can only build components whose types are listed.
    wireGame();
    content().loadScene(FIRST_SCENE);
    window.run();
    // Read while `running` is still alive; the engine and the window go away after this.
    return running.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    // Also covers the destructors: when `play` throws, its window and engine are taken down before
    // the failure is logged.
    try {
        return play(argc, argv);
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
