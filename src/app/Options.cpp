/*
 * Reads the user's choices from the command line and later hands them to the running engine.
 * `addTo` binds each option to a member through `this`, parsing then fills the members, and
 * `apply` copies them out. The object must therefore stay where it is from `addTo` until the parse
 * is over, and `apply` must wait until an engine exists.
 */
#include "app/Options.h"

#include "app/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/net/Web.h"

namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

// Answers false both for text that is no number and for a number out of range, so that `parseSize`
// has a single refusal for the whole text.
bool readSide(std::string_view text, int& side) {
    try {
        parseText(text, side);
        return side >= SHORTEST_SIDE && side <= LONGEST_SIDE;
    } catch (const BadValue&) {
        return false;
    }
}

// "1024x768" splits into two sides that both pass. "1024" has one side, "1x2x3" has three, and
// "1024x32" has a side under 64, so all of these are refused. A good width is already stored when
// the height fails.
void parseSize(std::string_view text, int& width, int& height) {
    const std::vector<std::string_view> sides = split(text, 'x');
    if (sides.size() == 2 && readSide(sides[0], width) && readSide(sides[1], height)) return;
    throw BadValue(fmt::format("a size like 1024x768, each side from {} to {}", SHORTEST_SIDE, LONGEST_SIDE),
                   text);
}

void parseServer(std::string_view text, std::string& server) {
    if (contains(text, "://") && !text.starts_with("http://") && !text.starts_with("https://")) {
        throw BadValue("an http or https address", text);
    }
    server = text;
}

}  // namespace

void Options::addTo(CommandLine& commandLine) {
    commandLine.option("--data", "DIR", dataFolder, "The folder for the save and the caches");
    // The help text is made now, before the parse, so it shows the defaults and not what the user
    // types.
    commandLine.option(
        "--size", "WxH", [this](std::string_view text) { parseSize(text, width, height); },
        fmt::format("The size of the window (default {}x{})", width, height));
    commandLine.flag("--ads", game.adsMode, "Show the banner and the ads between levels");
    commandLine.option(
        "--server", "URL", [this](std::string_view text) { parseServer(text, server); },
        "The maker's web server; without one, nothing leaves this machine");
    commandLine.flag("--verbose", verbose, "Log every step");
}

// The settings are copied, so a later change to `game` does not reach the engine without another
// call.
void Options::apply() const {
    Log::setVerbose(verbose);
    screen().fitInto(width, height);
    settings() = game;
    web().server = server;
}
