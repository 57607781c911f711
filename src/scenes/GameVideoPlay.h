#pragma once

#include "scenes/Game.h"

/// A scene that begins with a film on the full screen.
class GameVideoPlay final : public Game {
private:
    void StartGame() override;
};
