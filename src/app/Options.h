#pragma once

#include <string>

#include "core/BuildSettings.h"
#include "core/Settings.h"

class CommandLine;

/// What every program that runs the game lets its user set.
struct Options {
    /// Empty for the program's own choice.
    std::string dataFolder;
    int width = 1024;
    int height = 768;
    Settings game;
    std::string server{BuildSettings::server};
    bool verbose = false;

    void addTo(CommandLine& commandLine);
    /// Passes them on to the log and the current engine.
    void apply() const;
};
