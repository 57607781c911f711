#pragma once

#include "scenes/Game.h"

/// The screen after the last level.
class GameEnd final : public Game {
public:
    void describe(Fields& fields) override;

    /// Opens the first level.
    void OnRestart();
    /// Opens the index.
    void OnMenu();
    /// `OpenStore`, behind the parental gate.
    void OnOthers();
    /// Opens this game's page in the app store.
    static void OpenStore();

private:
    void Init() override { SetCurrLevel(nullptr); }
    void CheckStartInterstitial() override { DownDarkness(); }
    void Go() override;
};
