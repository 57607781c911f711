#pragma once

// The player's settings, as every kind of switch changes them: each takes effect and is saved at once.

#include "core/Language.h"

/// True also before there is a music player.
bool isMusicOn();
void switchMusic(bool on);
void switchSound(bool on);
void switchLanguage(Language language);
