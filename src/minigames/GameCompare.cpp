/*
 * Hides each difference in one of two pictures and counts those the player finds. Init draws which
 * picture shows an item and sends the taps of both to one handler. That handler reveals the item
 * in both pictures, moves the progress on and ends the game when all are found.
 */
#include "minigames/GameCompare.h"

#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "sprites/ProgressBar.h"
#include "sprites/TouchObject.h"

namespace {

/// A whole number from minus this up to this is drawn for each difference; above 0 the first picture has it.
constexpr int SIDE_DRAW = 100;

}  // namespace

void GameCompare_Picture::describe(Fields& fields) {
    fields.add("items", items);
    fields.operation<int>("OnItemTap", [this](int index) { OnItemTap(index); });
}

void GameCompare_Picture::OnItemTap(int index) {
    callIfSet(onItemTap, index);
}

void GameCompare_Picture::SetActiveItem(int index, bool active) {
    if (const Ref<TouchObject> item = itemAt(index)) item->object().setActive(active);
}

void GameCompare_Picture::EnableItemCollider(int index, bool enabled) {
    if (const Ref<TouchObject> item = itemAt(index)) enableCollider(item->object(), enabled);
}

// An index outside the list gives null, which the callers take as nothing to do.
Ref<TouchObject> GameCompare_Picture::itemAt(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void GameCompare::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("pic1", pic1);
    fields.add("pic2", pic2);
    fields.add("progress", progress);
    fields.add("onFoundAudios", onFoundAudios);
}

void GameCompare::Init() {
    if (!require(pic1, "pic1") || !require(pic2, "pic2") || !require(progress, "progress")) return;
    for (int i = 0; i < differences(); ++i) {
        // One draw decides for both pictures, so an item is never shown or missing in both. A draw
        // of 0 gives it to the second.
        const bool inFirst = dice().below(-SIDE_DRAW, SIDE_DRAW) > 0;
        pic1->SetActiveItem(i, inFirst);
        pic2->SetActiveItem(i, !inFirst);
    }
    pic1->onItemTap = pic2->onItemTap = [this](int index) { OnItemTap(index); };
    progress->Init(differences(), 0);
}

void GameCompare::OnItemTap(int index) {
    Log::debug("{}", index);
    if (!started || finished) return;
    for (const Ref<GameCompare_Picture>& picture : {pic1, pic2}) {
        picture->SetActiveItem(index, true);
        // Both colliders go off, so that one difference cannot be counted again through the other
        // picture.
        picture->EnableItemCollider(index, false);
    }
    progress->SetCount(static_cast<float>(++count));
    if (!onFoundAudios.empty()) playAudio(rndAudio.pick(onFoundAudios));
    if (count >= differences()) GameWin();
}
