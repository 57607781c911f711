#include "minigames/GameISpy_Reactor.h"
#include "navigation/Avatar.h"
#include "platform/render/Camera.h"
#include "playtest/players/Players.h"

namespace {

/// The time to take in a task and to look for its thing.
constexpr float LOOKING_SECONDS = 0.5f;
/// Where to tap, from the middle of the screen, to send the character to the right: above all that lies
/// about.
constexpr Vec2 AHEAD{400, 150};

/// What the cloud asks for, or, in a level without one, the first thing that is left.
Ref<GameISpy_Item> wantedItem(const GameISpy& game) {
    const Ref<GameISpy_Reactor> asker = game.object().getBelow<GameISpy_Reactor>();
    for (const Ref<GameISpy_Item>& item : game.items) {
        const bool isAskedFor = !asker || !asker->textCloud || asker->currentTaskItem() == item;
        if (isAskedFor && game.IsValidHelpItem(item)) return item;
    }
    return nullptr;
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
    if (!item || !game.GetActiveAvatar()) return child.waitFrame();

    child.wait(LOOKING_SECONDS);
    if (!item->allows(game.selectedAvatarIndex())) return selectCharacterFor(*item, game, child);
    if (!child.tap(*item)) walkToward(*item, child);
}
