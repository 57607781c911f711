/*
 * Connects controls in the world to the saved settings, the current language, the score and the
 * stars. Taps write a setting through the switch functions, and the controls for music, language
 * and text compare what they show with the current value as they update, so changes made elsewhere
 * appear as well.
 */
#include "scenes/Controls.h"

#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/RecordLocalization.h"
#include "scenes/Preferences.h"
#include "sprites/ObjectText.h"

namespace {

constexpr float PALE = 0.3f;

}  // namespace

void ControlMusic::onStart() {
    showMusic();
}

void ControlMusic::onFrame() {
    ObjectButton::onFrame();
    // `muted` equal to "music is on" means that the button is out of date. The base's frame may
    // have ended this object, hence `alive` first.
    if (alive() && muted == isMusicOn()) showMusic();
}

void ControlMusic::showMusic() {
    muted = !isMusicOn();
    SetState(!muted);
}

void ControlMusic::onTap() {
    switchMusic(GetState());
    // Taken from the setting again, so the next frame sees no difference and leaves the button
    // alone.
    muted = !isMusicOn();
}

void ControlSound::onStart() {
    SetState(ACCOUNT::GetSoundState());
    mute() = !ACCOUNT::GetSoundState();
}

void ControlSound::onTap() {
    switchSound(GetState());
}

void ControlLanguage::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("language", language);
}

void ControlLanguage::SetState(bool active) {
    state = active;
    SetAlpha(active ? 1 : PALE);
}

void ControlLanguage::onStart() {
    SetState(language == PUBLIC::language());
}

void ControlLanguage::onTapAction() {
    // A tap on the current language turns the state off and switches nothing; `Update_This` then
    // turns it on again.
    SetState(!state);
    if (state) switchLanguage(language);
}

void ControlLanguage::Update_This() {
    if (const bool current = language == PUBLIC::language(); current != state) SetState(current);
}

void ControlText::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("stringValue", stringValue);
}

void ControlText::SetText(std::string_view txtName, std::string_view str) {
    if (str.empty()) return;
    for (const Ref<Object>& holder : findWithNameDeepSet(txtName)) {
        if (const Ref<ObjectText> text = holder->get<ObjectText>()) {
            text->setTextAll(str);
            text->redraw();
        }
    }
}

void ControlText::Update_This() {
    std::string value = getStringValue();
    // The texts below are searched and redrawn only when the value differs.
    if (value == stringValue) return;
    stringValue = std::move(value);
    Redraw();
}

std::string ControlScore::getStringValue() const {
    return fmt::format("{}: {}", RecordLocalization::textOf("score"), ACCOUNT::GetScore());
}

std::string ControlStars::getStringValue() const {
    return std::to_string(ACCOUNT::GetStars());
}
