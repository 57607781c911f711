#pragma once

class Object;

// What the puzzles lay over their boards.

/// Gives `holder` an active copy of `model` at its own place and size, `depth` further from the camera.
Object& addOverlay(Object& holder, Object& model, float depth);
/// Activates the button, and fades it in.
void showFinishButton(Object& button);
