/*
 * Takes a panel through its phases with two flags and one wait. isOn changes at the start of a
 * phase, ieDone is pending until the phase ends, and holdsScene marks that the panel has locked
 * touches and still has to unlock them. SwitchOn and SwitchOff refuse a request that does not fit
 * the phase, and the Done methods finish what they began. Panels register in one list kept as
 * engine state, through which the static methods count, query or dismiss them.
 */
#include "scenes/MenuUI.h"

#include <algorithm>
#include <vector>

#include "core/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "sprites/TouchObject.h"

namespace {

constexpr const char* STATE_OFF = "off";

std::vector<Ref<MenuUI>>& menuList() {
    return engine().state<std::vector<Ref<MenuUI>>>();
}

}  // namespace

void MenuUI::describe(Fields& fields) {
    fields.add("animator", animator);
    fields.add("switchOnAudio", switchOnAudio);
    fields.add("switchOffAudio", switchOffAudio);
    fields.add("switchOnDuration", switchOnDuration);
    fields.add("switchOffDuration", switchOffDuration);
    fields.operation("OnOk", [this] { OnOk(); });
    fields.operation("OnCancel", [this] { OnCancel(); });
}

void MenuUI::Register(MenuUI& menu) {
    // A second entry would make OpenMenuCount count the panel twice.
    if (std::ranges::count(menuList(), Ref(menu)) == 0) menuList().emplace_back(menu);
}

int MenuUI::OpenMenuCount() {
    return std::ranges::count_if(menuList(), [](const Ref<MenuUI>& menu) { return menu && menu->isOn; });
}

bool MenuUI::anyShowing() {
    return std::ranges::any_of(menuList(), [](const Ref<MenuUI>& menu) { return menu && menu->isShowing(); });
}

void MenuUI::dismissAll() {
    for (const Ref<MenuUI>& menu : menuList()) {
        if (menu) menu->dismiss();
    }
}

void MenuUI::onCreate() {
    if (!animator) animator = object().get<Animator>();
    Register(*this);
    Init();
}

// Final in the header, so a panel changes its answer to a key by overriding the onAndroid methods.
// By default Escape acts as Cancel, and the other two keys are just logged.
void MenuUI::onFrame() {
    if (input().keyPressed(Key::Escape)) onAndroidEscape();
    if (input().keyPressed(Key::Home)) onAndroidHome();
    if (input().keyPressed(Key::Menu)) onAndroidMenu();
}

void MenuUI::onAndroidEscape() {
    Log::debug("Menu.onAndroidEscape");
    OnCancel();
}

void MenuUI::onAndroidHome() {
    Log::debug("Menu.onAndroidHome");
}

void MenuUI::onAndroidMenu() {
    Log::debug("Menu.onAndroidMenu");
}

void MenuUI::SwitchOn(Action onOk, Action onCancel, Action onOn) {
    onOkAction = std::move(onOk);
    onCancelAction = std::move(onCancel);
    onOnAction = std::move(onOn);
    SwitchOn(onOnAction);
}

void MenuUI::SwitchOn(Action onOn) {
    // On an inactive object the wait below would never end, and nothing could lift the lock.
    if (isShowing() || !object().active()) return;
    // isOn is true from the start of the opening, so OpenMenuCount includes the panel at once.
    // holdsScene pairs the Lock below with one UnLock in releaseScene.
    isOn = holdsScene = true;
    PlayAudio(switchOnAudio);
    if (animator) animator->trigger("show");
    TouchObject::Lock();
    OnSwitchOn();
    ieDone = after(switchOnDuration, [this, onOn] { SwitchOnDone(onOn); });
}

void MenuUI::SwitchOnDone(const Action& callback) {
    callIfSet(callback);
}

void MenuUI::SwitchOff(Action onComplete) {
    // Refuses during the opening too: with the default 0.5 s, an OK pressed after 0.2 s is
    // dropped.
    if (!isOn || isSwitching()) return;
    PlayAudio(switchOffAudio);
    if (animator) animator->trigger("hide");
    isOn = false;
    OnSwitchOff();
    ieDone = after(switchOffDuration, [this, onComplete] { SwitchOffDone(onComplete); });
}

void MenuUI::SwitchOffDone(const Action& callback) {
    // Unlocks first. If the action opens another panel, the lock which that panel takes must not
    // be lifted here.
    releaseScene();
    callIfSet(callback);
}

void MenuUI::dismiss() {
    // Tests holdsScene and not isOn, since a panel that is switching off has isOn false but still
    // holds the lock. For a panel already off, as onDisable may find it, there is nothing to
    // unlock.
    if (!holdsScene) return;
    // Otherwise a pending SwitchOffDone would still come, release the scene a second time and run
    // its action.
    ieDone.cancel();
    isOn = false;
    if (animator) animator->trigger(animator->hasTrigger(STATE_OFF) ? STATE_OFF : "hide");
    if (const Ref<AudioSource> voice = object().get<AudioSource>()) voice->stop();
    releaseScene();
}

void MenuUI::releaseScene() {
    holdsScene = false;
    TouchObject::UnLock();
    SoundManager::makeRoomForVoice(false);
}

void MenuUI::OnOk() {
    Log::debug("{}: OK", object().name);
    onOffAction = onOkAction;
    SwitchOff(onOkAction);
}

void MenuUI::OnCancel() {
    Log::debug("{}: Cancel", object().name);
    // A Cancel on a panel that is closing must not replace onOffAction, which the plain
    // SwitchOff() uses.
    if (!isOn) return;
    onOffAction = onCancelAction;
    SwitchOff(onCancelAction);
}

void MenuUI::PlayAudio(Asset<AudioClip> clip) {
    ObjBase::PlayAudio(object(), std::move(clip));
}

void MenuUI::PlayAudio(std::string_view audioName) {
    PlayAudio(findAsset<AudioClip>(audioName));
}

void MenuUI::PlayDictorAudio(std::string_view audioName) {
    PlayAudio("sounds/" + std::string(audioName));
    SoundManager::makeRoomForVoice(true);
}

void MenuUI::write(const Ref<Text>& field, std::string text) {
    if (field) field->text = std::move(text);
}
