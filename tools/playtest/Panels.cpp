/*
 * Searches the whole object tree for open panels that aren't switching, and keeps the last one it
 * meets.
 */
#include "playtest/Panels.h"

Ref<MenuUI> waitingPanel() {
    Ref<MenuUI> waiting;
    if (MenuUI::OpenMenuCount() == 0) return waiting;
    for (const Ref<MenuUI>& each : ObjBase::Root()->getAllBelow<MenuUI>()) {
        if (each->IsOn() && !each->isSwitching()) waiting = each;
    }
    return waiting;
}

bool isResultPanel(const Ref<MenuUI>& panel) {
    return panel.as<MenuGameWin>() || panel.as<MenuGameFail>();
}
