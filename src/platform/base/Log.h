#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, on standard error. Errors are faults of the game or its content: the tests and the test player
/// count them. What the outside world does wrong (no network, no sound device) is a warning.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    /// Chatty lines, shown only with `--verbose`.
    template <class... Args>
    static void debug(fmt::format_string<Args...> text, Args&&... args) {
        write(Level::Debug, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void info(fmt::format_string<Args...> text, Args&&... args) {
        write(Level::Info, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> text, Args&&... args) {
        write(Level::Warning, text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> text, Args&&... args) {
        write(Level::Error, text, fmt::make_format_args(args...));
    }

    static void setVerbose(bool verbose);
    /// Hands every line, of any level, to `listener` in place of printing it. An empty one ends that.
    static void setListener(Listener listener);
    /// The errors logged since the program started.
    static int errorCount();

private:
    static void write(Level level, fmt::string_view text, fmt::format_args args);
};
