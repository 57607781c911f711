/*
 * Shows a level's lock sign and stars on a panel tile, and passes taps on with the level's id.
 * Both `Set` calls end in `Redraw`, which asks the account anew each time.
 */
#include "scenes/GameIndexItemUI.h"

#include "core/ACCOUNT.h"
#include "core/RecordLevel.h"
#include "platform/base/Callback.h"
#include "platform/content/Fields.h"
#include "platform/ui/Image.h"
#include "scenes/LevelLook.h"
#include "scenes/Panels.h"

void GameIndexItemUI::describe(Fields& fields) {
    fields.add("stars", stars);
    fields.add("pic", pic);
    fields.add("signLocked", signLocked);
    fields.operation("OnTap", [this] { OnTap(); });
}

void GameIndexItemUI::Set(const RecordLevel* level, TapAction action) {
    // A null level becomes the empty id, and the tile is still redrawn with it.
    Set(level ? level->id : "", std::move(action));
}

void GameIndexItemUI::Set(std::string id, TapAction action) {
    level_id = std::move(id);
    onTap = std::move(action);
    Redraw();
}

bool GameIndexItemUI::IsUnlocked() const {
    return isLevelReached(level_id);
}

void GameIndexItemUI::Redraw() {
    if (signLocked) signLocked->setActive(!IsUnlocked());
    showStars(stars, ACCOUNT::GetStars(level_id));
}

void GameIndexItemUI::OnTap() const {
    // The lock isn't checked here, so the action must expect ids of locked levels too.
    callIfSet(onTap, level_id);
}
