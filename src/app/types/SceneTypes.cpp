#include "app/types/Types.h"
#include "platform/content/Content.h"
#include "scenes/ButtonSwitcher.h"
#include "scenes/Controls.h"
#include "scenes/Darkness.h"
#include "scenes/Game.h"
#include "scenes/InterfaceUI.h"
#include "scenes/MenuEnterCode.h"
#include "scenes/Panels.h"

void addSceneTypes([[maybe_unused]] ComponentTypes& types) {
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
    types.add<Game>();
    types.add<InterfaceUI>();
    types.add<MenuEnterCode>();
    types.add<MenuExit>();
    types.add<MenuGameFail>();
    types.add<MenuGameStart>();
    types.add<MenuGameWin>();
    types.add<MenuMessage>();
    types.add<MenuPause>();
    types.add<MenuUI>();
}
