#pragma once

#include <string_view>

/// How long the tune in a MIDI file lasts, its last rest included, to a whole sixteenth note.
double midiSeconds(std::string_view file);
