#include <algorithm>

#include "minigames/GameISpy_Reactor.h"
#include "navigation/Avatar.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "playtest/players/Players.h"

namespace {

/// The time to take in a task and to look for its thing.
constexpr float LOOKING_SECONDS = 0.5f;
/// Where to tap, from the middle of the screen, to send the character to the right: above all that lies
/// about.
constexpr Vec2 AHEAD{400, 150};

/// The first thing that can be done now. The levels that ask for their things in turn lock each until the one
/// before it is done, so this is also what is asked for.
Ref<GameISpy_Item> wantedItem(const GameISpy& game) {
    const auto found = std::ranges::find_if(
        game.items, [&game](const Ref<GameISpy_Item>& item) { return game.IsValidHelpItem(item); });
    return found == game.items.end() ? nullptr : *found;
}

/// In a level whose asker shows its tasks in a cloud, nothing is asked for while the cloud is empty.
bool isWaitingForTask(const GameISpy& game) {
    const Ref<GameISpy_Reactor> asker = game.object().getBelow<GameISpy_Reactor>();
    const Ref<Animator> cloud = asker ? asker->textCloud : nullptr;
    return cloud && !(cloud->object().active() && cloud->state() == "show");
}

void selectCharacterFor(const GameISpy_Item& item, const GameISpy& game, Child& child) {
    for (const Ref<GameISpy_AvatarIndicator>& button : game.avatarsIndicators) {
        if (item.allows(button->avatarIndex) && child.tap(*button)) return;
    }
}

void walkToward(const GameISpy_Item& item, Child& child) {
    const Vec2 middle = Camera::main()->object().xy();
    const float side = signOf(GameISpy::GetTargetPlace(item).x - middle.x);
    child.tap(middle + Vec2(side * AHEAD.x, AHEAD.y));
}

}  // namespace

void playISpy(const GameISpy& game, Child& child) {
    const Ref<GameISpy_Item> item = wantedItem(game);
    if (!item || !game.GetActiveAvatar() || isWaitingForTask(game)) return child.waitFrame();

    child.wait(LOOKING_SECONDS);
    if (!item->allows(game.selectedAvatarIndex())) return selectCharacterFor(*item, game, child);
    if (!child.tap(*item)) walkToward(*item, child);
}
