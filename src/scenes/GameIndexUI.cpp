/*
 * Builds a strip of level cells, scrolls it once to the level in focus, and turns taps into
 * messages that close the scene. `Init` makes the cells and sets a deadline; `Update_This_Always`
 * waits for that and then calls `Focus`. A tap runs from the cell through `OnItemTap` to
 * `GoToLevel`, which checks the lock before it closes. The newest index and the first-start flag
 * are kept in the engine's state, not in the scene.
 */
#include "scenes/GameIndexUI.h"

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/ROOT.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "scenes/IndexCell.h"
#include "scenes/ListEntry.h"
#include "scenes/MenuBonus.h"
#include "scenes/Panels.h"

namespace {

// The scrolling waits for the cells to be laid out: for a few frames or, while the game is so young that
// their length says little, for a fixed time.
constexpr double START_UP_SECONDS = 5;
constexpr double FOCUS_SECONDS = 0.2;
constexpr double FOCUS_FRAMES = 5;

struct IndexState {
    Ref<GameIndexUI> instance;
    // Outlives the scene: true until an index has first reached `Go`. Later visits take the base
    // class's way down, with its ad check.
    bool firstStart = true;
};

IndexState& state() {
    return engine().state<IndexState>();
}

}  // namespace

void GameIndexUI::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("cellTemplate", cellTemplate);
    fields.add("scrollContainer", scrollContainer);
    fields.add("pics", pics);
    fields.operation("OnOthers", [this] { OnOthers(); });
    fields.operation("OnBonus", [this] { OnBonus(); });
}

Ref<GameIndexUI> GameIndexUI::Instance() {
    return state().instance;
}

int GameIndexUI::CalcFocusIndex() {
    const int next = LEVELS::GetLastLevelIndex(LEVELS::DefaultTypeId);
    if (next >= 0) return next;
    // `Init` has cleared the current level by the time `Focus` runs, so the last valid one is the
    // usual fallback.
    const RecordLevel* last = GetCurrLevel() ? GetCurrLevel() : lastValidLevel();
    return last ? LEVELS::GetLevelIndex(last->id) : -1;
}

void GameIndexUI::Init() {
    state().instance = *this;
    SetCurrLevel(nullptr);
    createCells();
    // At 60 frames a second five frames are about 0.083 seconds; during start-up the wait is 0.2
    // seconds instead.
    focusTime = realNow() + (realNow() <= START_UP_SECONDS ? FOCUS_SECONDS : FOCUS_FRAMES * dt());
}

void GameIndexUI::createCells() {
    if (!require(cellTemplate, "cellTemplate")) return;
    Object& model = cellTemplate->object();
    model.setActive(false);
    for (int i = 0; i < LEVELS::GetLevelsCount(LEVELS::DefaultTypeId); ++i) {
        const Ref<IndexCell> cell = showCopyOf(model).get<IndexCell>();
        // Pictures go by position: with 10 levels and 8 pictures, cells 8 and 9 get null.
        cell->Set(i, i < std::ssize(pics) ? pics[i] : nullptr);
        cell->onTap = [this](int index) { OnItemTap(index); };
        cells.push_back(cell);
    }
}

void GameIndexUI::CheckStartInterstitial() {
    if (state().firstStart) {
        DownDarkness();
    } else {
        Game::CheckStartInterstitial();
    }
}

void GameIndexUI::Go() {
    Game::Go();
    state().firstStart = false;
}

void GameIndexUI::Update_This_Always() {
    if (focusTime <= 0 || realNow() < focusTime) return;
    // Disarmed first, so the strip is scrolled once and then stays where the player moves it.
    focusTime = -1;
    Focus();
}

void GameIndexUI::Focus() {
    const int index = CalcFocusIndex();
    // Both index 0 and the -1 for "no level" leave the strip where it lies.
    if (index <= 0 || index >= std::ssize(cells) || !require(scrollContainer, "scrollContainer")) return;
    // The shift cancels the cell's own offset. On a canvas 1000 wide, a cell at 1800 gives 500 -
    // 1800 = -1300, and -1300 + 1800 is 500, half the width.
    const float x = Canvas::size().x / 2 - cells[index]->object().localXY().x;
    scrollContainer->setAnchoredPosition({x, scrollContainer->anchoredPosition().y});
}

void GameIndexUI::OnItemTap(int index) {
    const RecordLevel* level = LEVELS::GetLevel(index, LEVELS::DefaultTypeId);
    if (level && !isLeaving()) GoToLevel(level->id);
}

void GameIndexUI::GoToLevel(std::string_view level_id) {
    if (level_id.empty() || !ACCOUNT::IsLevelUnlocked(level_id)) return;
    Close(ROOT::MESSAGE_OPEN_GAME + std::string(level_id));
}

void GameIndexUI::OnOthers() {
    Close(ROOT::MESSAGE_OTHER_APPS);
}

// A panel that opened while the index is leaving would lie over the next scene.

void GameIndexUI::OnBonus() {
    if (MenuBonus::Instance() && !isLeaving()) MenuBonus::Instance()->SwitchOn({}, {}, {});
}

void GameIndexUI::onAndroidEscape() {
    // The exit panel opens only when no other menu is open.
    if (MenuUI::OpenMenuCount() > 0 || isLeaving()) return;
    if (MenuExit::Instance()) MenuExit::Instance()->SwitchOn({}, {}, {});
}
