#pragma once

#include <string_view>

class Object;

/// Of the picture of a level that is locked.
inline constexpr float LOCKED_ALPHA = 0.3f;

/// Whether the level is the first of its list, or in none, or follows one with stars. Unlike
/// `ACCOUNT::IsLevelUnlocked`, this takes no account of its own stars.
bool isLevelReached(std::string_view level_id);

/// Makes the first `stars` of the sprites "star-1" to "star-3" below `holder` full, and the rest empty.
void showSpriteStars(Object& holder, int stars);
/// Shows or hides those three.
void setSpriteStarsActive(Object& holder, bool active);
