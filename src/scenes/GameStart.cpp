/*
 * Leaves the title screen for the first level, the next one to play or the index, depending on the
 * account's progress.
 */
#include "scenes/GameStart.h"

#include <utility>

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/ROOT.h"
#include "services/ANALYTICS.h"

void GameStart::describe(Fields& fields) {
    Game::describe(fields);
    fields.operation("OnStart", [this] { OnStart(); });
}

void GameStart::Init() {
    Log::debug("GameStart");
}

void GameStart::OnStart() {
    // `exchange` hands back the old value, so only the first call goes on and a beginner's start
    // is reported once.
    if (std::exchange(startGame, true)) return;
    const bool beginner = ACCOUNT::GetSolvedNumber() <= 0;
    if (beginner) ANALYTICS::levelComplete("start", 1, 0);

    const int position = beginner ? 0 : LEVELS::GetLastLevelIndex(LEVELS::DefaultTypeId);
    const RecordLevel* level = LEVELS::GetLevel(position, LEVELS::DefaultTypeId);
    // A position without a level gives null, and the index opens instead.
    Close(level ? ROOT::MESSAGE_OPEN_GAME + level->id : ROOT::MESSAGE_MAIN_MENU);
}
