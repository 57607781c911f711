/*
 * Wraps a CLI11 parser so that its types stay out of the header. Callers first register flags and
 * options, which keep references to the variables they set, and then call `parse` once to fill
 * them. A refusal thrown by an option's callback travels through CLI11 and leaves `parse` as a
 * `std::runtime_error`.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

struct CommandLine::Parser : CLI::App {
    using App::App;
};

// CLI11 takes the description before the program's name, so the two change places here.
CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<Parser>(description, program)) {}

// Stays in this file because `unique_ptr` can only delete a `Parser` whose full type is known.
CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::option(const std::string& name, const std::string& valueName,
                         std::function<void(std::string_view)> take, const std::string& help) {
    // `BadValue` means nothing to CLI11. Turned into a `ValidationError`, which is a `ParseError`,
    // it reaches the last handler of `parse` with the option's name in front.
    const auto takeOrExplain = [name, take = std::move(take)](const std::string& text) {
        try {
            take(text);
        } catch (const BadValue& bad) {
            throw CLI::ValidationError(name, bad.what());
        }
    };
    parser->add_option_function<std::string>(name, takeOrExplain, help)->type_name(valueName);
}

bool CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` is itself a `ParseError`, so its handler must stay first, or a request for
        // help would end as an error.
        std::fputs(parser->help().c_str(), stdout);
        return false;
    } catch (const CLI::ParseError& mistake) {
        throw std::runtime_error(std::string(mistake.what()) + " (try --help)");
    }
}
