/*
 * Deals with the first target that still exists, one action a call: a step sideways if it is out
 * of range, otherwise a shot.
 */
#include "minigames/GameCatapult.h"
#include "playtest/players/Aiming.h"
#include "playtest/players/Players.h"

void playCatapult(const GameCatapult& game, Child& child) {
    child.waitUntil([&] { return game.avatar->GetState() == GameCatapult_Avatar::State::Idle; });
    child.react();
    for (const Ref<GameCatapult_Item>& target : game.targets) {
        if (!target) continue;
        const Vec2 chest = target->object().xy();
        const float toTheSide = chest.x - game.avatarsPlatform->xy().x;
        // With a speedRadius of 300, a target 350 to the left gets a tap on "left" and no shot
        // yet.
        if (std::abs(toTheSide) > game.avatar->speedRadius) {
            child.tap(*game.object().find(toTheSide < 0 ? "left" : "right"));
            child.wait(1);
        } else if (child.press(chest)) {
            aimAndLetGo(child, game.avatar->trace(), chest, 0.7f);
        }
        return;
    }
}
