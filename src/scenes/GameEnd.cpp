/*
 * Offers three ways on from the end of the story: two close the scene with a message that says
 * what to open next, while the third leaves it open and leads to the store page through a gate.
 */
#include "scenes/GameEnd.h"

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/ROOT.h"
#include "core/RecordLocalization.h"
#include "platform/device/Device.h"
#include "scenes/MenuEnterCode.h"

void GameEnd::describe(Fields& fields) {
    Game::describe(fields);
    fields.operation("OnRestart", [this] { OnRestart(); });
    fields.operation("OnMenu", [this] { OnMenu(); });
    fields.operation("OnOthers", [this] { OnOthers(); });
}

void GameEnd::Go() {
    Game::Go();
    SoundStartPlay();
}

void GameEnd::OnRestart() {
    // The list must hold at least one level, since `front()` has no empty case.
    Close(ROOT::MESSAGE_OPEN_GAME + LEVELS::GetLevels(LEVELS::DefaultTypeId).front().id);
}

void GameEnd::OnMenu() {
    Close(ROOT::MESSAGE_MAIN_MENU);
}

void GameEnd::OnOthers() {
    MenuEnterCode::EnterCode(OpenStore, {}, RecordLocalization::textOf("other-games"));
}

void GameEnd::OpenStore() {
    device().openAddress(ACCOUNT::GetStoreURL());
}
