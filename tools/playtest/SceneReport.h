#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/Game.h"

/// What came of one visit to a scene.
struct SceneReport {
    std::string scene;
    Game::Outcome result = Game::Outcome::None;
    int stars = 0;
    double gameSeconds = 0;
    int errors = 0;
    /// What the scene before left behind: objects, tweens, pause counts and input locks.
    int leftovers = 0;
    double loadMs = 0;
    /// Of each frame after the one that loaded the scene. There are no drawing times unless frames are drawn.
    std::vector<float> updateMs, drawMs;
    int drawCalls = 0;
    uint32_t stateHash = 0;

    /// One line.
    std::string toJson() const;
};

/// Of every object's name, placement and active state.
uint32_t hashOfScene();
