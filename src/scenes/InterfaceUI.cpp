/*
 * Connects the shared interface to whichever game is current and to the progress ring. A single
 * instance is kept in the engine's state, filled in by `onCreate` and tested by `Init`. Pausing
 * goes from the button through the panel to the game, and the panel's callbacks lead back to
 * `OnUnPause`.
 */
#include "scenes/InterfaceUI.h"

#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "scenes/Game.h"
#include "scenes/Panels.h"
#include "sprites/ProgressCanvas.h"

namespace {

ProgressBarRing& ring() {
    return *ProgressBarRing::Instance();
}

}  // namespace

void InterfaceUI::describe(Fields& fields) {
    fields.add("interfaceGame", interfaceGame);
    fields.add("eventSystem", eventSystem);
    fields.operation("OnPause", [this] { OnPause(); });
    fields.operation("OnMainMenu", [this] { OnMainMenu(); });
}

void InterfaceUI::Init() {
    if (!Instance()) content().instantiate("INTERFACE-UI", ObjBase::Root());
}

Ref<InterfaceUI>& InterfaceUI::Instance() {
    return engine().state<Ref<InterfaceUI>>();
}

void InterfaceUI::onCreate() {
    Instance() = this;
    CheckEventSystems();
}

void InterfaceUI::CheckEventSystems() {
    for (const Ref<EventSystem>& each : scene().findAll<EventSystem>()) {
        // `eventSystem` must be set, since with a null reference every system found would be
        // destroyed.
        if (each && each != eventSystem) each->object().destroy();
    }
}

void InterfaceUI::OnPause() {
    const Ref<Game> game = Game::currGame();
    // A scene without a game can still open the panel; a game must be open.
    if (!MenuPause::Instance() || MenuUI::anyShowing() || (game && !game->isOpen())) return;
    MenuPause::Instance()->SwitchOn([this] { OnUnPauseAndMainMenu(); }, [this] { OnUnPause(); }, {});
    if (game) game->Pause();
}

void InterfaceUI::OnUnPause() {
    // The game is looked up again, as it may have gone since the panel opened.
    if (Game::currGame()) Game::currGame()->UnPause();
}

void InterfaceUI::OnUnPauseAndMainMenu() {
    // The main menu is requested while the game is still paused.
    OnMainMenu();
    OnUnPause();
}

void InterfaceUI::OnMainMenu() {
    if (Game::currGame()) Game::currGame()->OnMainMenu();
}

void InterfaceUI::dismissPause() {
    const Ref<MenuPause> panel = MenuPause::Instance();
    // Without an open panel there is no pause unit to give back, so the game's count must stay
    // untouched.
    if (!panel || !panel->IsOn()) return;
    panel->dismiss();
    OnUnPause();
}

void InterfaceUI::SetProgressCircle(int valMax, int val) {
    ring().SetCount(std::nullopt);
    ring().Init(valMax, val);
}

void InterfaceUI::SetProgressCircle(int valMax, int val, std::string strVal) {
    ring().Init(valMax, val);
    ring().SetCount(std::move(strVal));
}

void InterfaceUI::SetProgressCircle(int val, std::string strVal) {
    // The value goes first, so the text is what remains on show.
    ring().SetCount(val);
    ring().SetCount(std::move(strVal));
}

void InterfaceUI::SetProgressCircle(int val) {
    // The text goes first, or the new value would be drawn as the old text.
    ring().SetCount(std::nullopt);
    ring().SetCount(val);
}

void InterfaceUI::InitStars(float cooperVal, float silverVal, float goldVal) {
    ring().SetDots(cooperVal, silverVal, goldVal);
}

void InterfaceUI::SetStars(int stars) {
    ring().SetStars(stars);
}

void InterfaceUI::clearRing() {
    // A value of 1 out of 1 fills the ring.
    SetProgressCircle(1, 1, "");
    InitStars(1, 0, 0);
}
