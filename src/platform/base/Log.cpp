/*
 * Keeps the log's state in file-level variables and passes each line to the listener if there is
 * one, else to standard error. Errors are counted before that choice, so a listener leaves the
 * count intact.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>

namespace {

bool showDebug = false;
int errors = 0;
Log::Listener currentListener;

}  // namespace

void Log::setVerbose(bool verbose) {
    showDebug = verbose;
}

void Log::setListener(Listener listener) {
    currentListener = std::move(listener);
}

int Log::errorCount() {
    return errors;
}

void Log::write(Level level, fmt::string_view text, fmt::format_args args) {
    static constexpr std::array PREFIXES{"", "", "warning: ", "error: "};
    if (level == Level::Error) ++errors;
    // The listener also gets debug lines when `showDebug` is off, and gets them without a prefix.
    if (currentListener) {
        currentListener(level, fmt::vformat(text, args));
    } else if (level != Level::Debug || showDebug) {
        std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<size_t>(level)],
                     fmt::vformat(text, args).c_str());
    }
}
