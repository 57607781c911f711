#pragma once

/// Makes the current engine this game's: lists the component types, and hands the lower floors what they need
/// of the higher ones.
void wireGame();
