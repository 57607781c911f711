#pragma once

/// The scene with which the game begins.
inline constexpr const char* FIRST_SCENE = "preload";

/// Makes the current engine this game's: lists the component types, and hands the lower floors what they need
/// of the higher ones.
void wireGame();
