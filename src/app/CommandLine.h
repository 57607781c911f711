#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/FieldText.h"

/// The options that a program takes. The variables that they set must outlive `parse`.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void flag(const std::string& name, bool& value, const std::string& help);

    /// `take` throws `BadValue` to refuse the text.
    void option(const std::string& name, const std::string& valueName,
                std::function<void(std::string_view)> take, const std::string& help);

    /// The same for whatever `parseText` reads.
    template <class T>
    requires(!std::invocable<T, std::string_view>) void option(const std::string& name,
                                                               const std::string& valueName, T& value,
                                                               const std::string& help) {
        option(
            name, valueName, [&value](std::string_view text) { parseText(text, value); }, help);
    }

    /// False when it has printed the help that was asked for. Throws `std::runtime_error` at a wrong option.
    bool parse(int argc, const char* const* argv);

private:
    struct Parser;

    std::unique_ptr<Parser> parser;
};
