#include "behaviours/Localized.h"
#include "minigames/GameCollectionQueue.h"
#include "playtest/players/Players.h"
#include "sprites/ObjectText.h"

namespace {

constexpr std::string_view WAITING = "...";

/// The thing that is called by that word: the first of its kind that still lies about.
Ref<Object> thingCalled(const Object& things, std::string_view word) {
    for (const Ref<Object>& thing : things.children()) {
        const Ref<ObjectInfo> info = thing->get<ObjectInfo>();
        if (thing->active() && info && info->getText() == word) return thing;
    }
    return nullptr;
}

}  // namespace

/// Listens to what is asked for, picks up the thing of that name and puts it where its outline is drawn.
void playCollectionQueue(const GameCollectionQueue& game, Child& child) {
    const Ref<Object> informer = game.object().find(game.textInformerName);
    const Ref<Object> things = game.object().find(game.itemsContainerName);
    const Ref<Object> places = game.object().find(game.targetsContainerName);
    if (!informer || !things || !places) return child.waitFrame();
    const ObjectText& words = *informer->get<ObjectText>();

    const auto asked = [&] {
        return words.text.empty() || words.text == WAITING ? nullptr : thingCalled(*things, words.text);
    };
    if (!child.waitUntil([&] { return bool(asked()); }, 1)) return;
    child.wait(2);  // hears the request out
    const Ref<Object> thing = asked();
    if (!thing) return;
    const Ref<Object> place = places->child(thing->name);
    if (place && !place->active()) child.carry(*thing, place->position());
}
