/*
 * Lists the component classes of the scenes floor, from the game and its menus to single buttons
 * and controls, so that scenes can name them. Several entries, such as `MenuExit` and
 * `ControlMusic`, have no header of their own name and come in through a shared one.
 */
#include "app/types/Types.h"
#include "platform/content/Content.h"
#include "scenes/ButtonSwitcher.h"
#include "scenes/Controls.h"
#include "scenes/Darkness.h"
#include "scenes/Game.h"
#include "scenes/GameEnd.h"
#include "scenes/GameIndexItem.h"
#include "scenes/GameIndexItemUI.h"
#include "scenes/GameIndexUI.h"
#include "scenes/GameOtherApps.h"
#include "scenes/GameStart.h"
#include "scenes/GameVideoPlay.h"
#include "scenes/GooglePlayPreload.h"
#include "scenes/IndexCell.h"
#include "scenes/InterfaceUI.h"
#include "scenes/Menu.h"
#include "scenes/MenuBonus.h"
#include "scenes/MenuClass.h"
#include "scenes/MenuEnterCode.h"
#include "scenes/MenuOtherApps.h"
#include "scenes/MenuReplay.h"
#include "scenes/Panels.h"

void addSceneTypes(ComponentTypes& types) {
    // Every class of this floor that a scene may name.
    types.add<ButtonOthers>();
    types.add<ButtonSwitcher>();
    types.add<ButtonSwitcherMusic>();
    types.add<ButtonSwitcherSound>();
    types.add<ControlLanguage>();
    types.add<ControlMusic>();
    types.add<ControlScore>();
    types.add<ControlSound>();
    types.add<ControlStars>();
    types.add<ControlText>();
    types.add<Darkness>();
    // Being listed lets a scene place it. `wireGame` also relies on this class, through
    // `currGame`, to silence the level that is running.
    types.add<Game>();
    types.add<GameEnd>();
    types.add<GameIndexItem>();
    types.add<GameIndexItemUI>();
    types.add<GameIndexUI>();
    types.add<GameOtherApps>();
    types.add<GameStart>();
    types.add<GameVideoPlay>();
    types.add<GooglePlayPreload>();
    types.add<IndexCell>();
    // Reached in two ways: scenes may name it through this entry, and the start-up steps call its
    // static `Init`.
    types.add<InterfaceUI>();
    types.add<Menu>();
    types.add<MenuBonus>();
    types.add<MenuClass>();
    types.add<MenuEnterCode>();
    types.add<MenuExit>();
    types.add<MenuGameFail>();
    types.add<MenuGameStart>();
    types.add<MenuGameWin>();
    types.add<MenuMessage>();
    types.add<MenuOtherApps>();
    types.add<MenuPause>();
    types.add<MenuReplay>();
    types.add<MenuUI>();
}
