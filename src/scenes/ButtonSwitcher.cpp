/*
 * Shows an on/off setting on a canvas button and changes it on a tap. `OnTap` passes the opposite
 * of the current state to `SetOn`, which stores it through `IsOn(bool)` and then redraws. The
 * subclasses supply just the reading and writing of their setting.
 */
#include "scenes/ButtonSwitcher.h"

#include "core/ROOT.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "scenes/Preferences.h"

void ButtonSwitcher::describe(Fields& fields) {
    fields.add("icon", icon);
    fields.add("spriteOn", spriteOn);
    fields.add("spriteOff", spriteOff);
    fields.add("text", text);
    fields.add("colorOn", colorOn);
    fields.add("colorOff", colorOff);
    fields.add("animator", animator);
    fields.add("triggerOn", triggerOn);
    fields.add("triggerOff", triggerOff);
    fields.operation("OnTap", [this] { OnTap(); });
}

void ButtonSwitcher::SetOn(bool isOn) {
    IsOn(isOn);
    Redraw();
}

// Reads the state back from the setting, so the button shows what was really stored. Icon, text
// and animator may each be absent.
void ButtonSwitcher::Redraw() {
    const bool on = IsOn();
    if (icon) icon->picture = on ? spriteOn : spriteOff;
    if (text) text->color = on ? colorOn : colorOff;
    if (animator) animator->trigger(on ? triggerOn : triggerOff);
}

bool ButtonSwitcherMusic::IsOn() const {
    return isMusicOn();
}

void ButtonSwitcherMusic::IsOn(bool value) {
    switchMusic(value);
}

bool ButtonSwitcherSound::IsOn() const {
    // The flag is the reverse of the setting: sound is on while `mute` is false.
    return !ObjBase::mute();
}

void ButtonSwitcherSound::IsOn(bool value) {
    switchSound(value);
}

void ButtonOthers::describe(Fields& fields) {
    fields.operation("OnTap", [this] { OnTap(); });
}

void ButtonOthers::OnTap() {
    if (Game::currGame()) Game::currGame()->Close(ROOT::MESSAGE_OTHER_APPS);
}
