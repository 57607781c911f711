#pragma once

#include "core/ObjBase.h"
#include "scenes/Panels.h"

/// The topmost panel that is fully open and waits for an answer; empty when there is none.
Ref<MenuUI> waitingPanel();
/// Whether it is the win or the fail panel.
bool isResultPanel(const Ref<MenuUI>& panel);
