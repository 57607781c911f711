/*
 * Draws one level's tile from sprites and reports taps on it. `Init` stores the level and the
 * action, and `Redraw` then derives the look from the level's record and the account, so it can be
 * called again when progress changes. The level is kept as a bare pointer, so the record must
 * outlive the tile.
 */
#include "scenes/GameIndexItem.h"

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "scenes/LevelLook.h"
#include "scenes/MenuClass.h"
#include "sprites/SpriteTextureMap2D.h"

void GameIndexItem::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("txtLockObj", txtLockObj);
    fields.add("pic", pic);
    fields.operation("OnTap", [this] { OnTap(); });
}

void GameIndexItem::Init(const RecordLevel* level, TapAction action) {
    recordLevel = level;
    onTap = std::move(action);
    Redraw();
}

void GameIndexItem::Redraw() {
    if (!txtLockObj) txtLockObj = findWithNameDeep("txt-locked");
    if (!pic) pic = requireComponent<SpriteTextureMap2D>("pic");
    if (!recordLevel || !pic) return;

    const bool reached = isLevelReached(recordLevel->id);
    // Indices count from 0 and the tile from 1, so index 0 shows "1".
    MenuClass::SetText(object(), "txt-number", std::to_string(LEVELS::GetLevelIndex(recordLevel->id) + 1));
    pic->object().setActive(true);
    pic->setPictureName(recordLevel->pic + ".png");
    pic->setAlpha(reached ? 1 : LOCKED_ALPHA);
    if (txtLockObj) txtLockObj->setActive(false);
    // `onTapAction` has no lock check of its own; for a locked level it is the disabled collider
    // that keeps touches out.
    enableCollider(object(), reached);
    setStars(ACCOUNT::GetStars(recordLevel->id));
}

void GameIndexItem::setStars(int stars) {
    setSpriteStarsActive(object(), stars > 0);
    if (stars > 0) showSpriteStars(object(), stars);
}

void GameIndexItem::onTapAction() {
    callIfSet(onTap, recordLevel ? recordLevel->id : "");
}
