#pragma once

#include "scenes/Game.h"

/// The title screen.
class GameStart final : public Game {
public:
    void describe(Fields& fields) override;

    /// Opens the level to play next, or the index when the story has been played through.
    void OnStart();

private:
    void Init() override;
    void CheckStartInterstitial() override { DownDarkness(); }
    void StartGame() override { SoundStartPlay(); }

    bool startGame = false;
};
