/*
 * Runs a sprite menu from its entrance to its removal. `Activate` starts the slide and fade, and
 * `GoMenu` binds the buttons when the slide ends. A button only sets `toKill` and perhaps a
 * message; the next `onFrame` calls `Close`, whose fade ends in `Kill`, where the message is sent.
 * The menu holds one unit of the game's pause count while it is enabled.
 */
#include "scenes/Menu.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "scenes/Game.h"
#include "scenes/MenuUI.h"
#include "sprites/Sprite2D.h"
#include "sprites/TouchObject.h"

namespace {

constexpr Vec3 ABOVE_SCREEN{0, 1000, 0};

// Shares of `moveTime`.
constexpr float SLIDE_IN = 0.7f;
constexpr float FADE_IN = 0.3f;
constexpr float SLIDE_OUT = 0.5f;
// The fade outlasts the slide, so the content has left before `Kill` runs: with a `moveTime` of 1,
// they end at 0.5 and 0.7 seconds.
constexpr float FADE_OUT = 0.7f;

}  // namespace

void Menu::describe(Fields& fields) {
    MenuClass::describe(fields);
    fields.add("onOpenSound", onOpenSound);
    fields.add("onCloseSound", onCloseSound);
    fields.add("hideble", hideble);
    fields.add("onKillUnhide", onKillUnhide);
    fields.add("moveTime", moveTime);
    fields.add("messagesToClose", messagesToClose);
    fields.add("onKillMessage", onKillMessage);
}

void Menu::onCreate() {
    content = requireObject("CONTENT");
    bg = requireObject("bg");
    // The designed opacity is read here, before `Activate` sets it to 0, because the fade needs it
    // as its target.
    if (const Ref<Sprite2D> bgSprite = bg ? bg->get<Sprite2D>() : nullptr) bgAlfa = bgSprite->getAlfa();
}

void Menu::onEnable() {
    ++Game::pauseCount();
}

void Menu::onDisable() {
    // The count stops at 0, so an extra release can't make it negative and swallow a later pause.
    Game::pauseCount() = std::max(Game::pauseCount() - 1, 0);
}

void Menu::onStart() {
    init();
    // This button is bound at the start, while the others wait for `GoMenu`.
    setButton("button-close", [this] { onClose(); });
}

void Menu::onFrame() {
    // Closing starts here and not in the tap handler, and it takes the place of the frame's input
    // and `Update_This`.
    if (toKill) return Close();
    // While a panel shows, Escape is left to it.
    if (input().keyPressed(Key::Escape) && !MenuUI::anyShowing()) onAndroidEscape();
    if (input().keyPressed(Key::Home)) onAndroidHome();
    if (input().keyPressed(Key::Menu)) onAndroidMenu();
    Update_This();
}

void Menu::CatchMessage(std::string_view message) {
    if (std::ranges::count(messagesToClose, message) > 0) toKill = true;
    CatchMessage_This(message);
}

void Menu::Activate() {
    object().setActive(true);
    if (content) {
        content->setLocalPosition(ABOVE_SCREEN);
        const Tween slide = Tween::moveLocalTo(*content, Vec3(0), moveTime * SLIDE_IN);
        slide.ease(Ease::Linear).then(*this, [this] { GoMenu(); });
    }
    if (bg) {
        SetAlpha(bg, 0);
        Tween::fadeTo(*bg, bgAlfa, moveTime * FADE_IN);
    }
    playAudio(onOpenSound);
    onActivate();
}

void Menu::GoMenu() {
    attachTapAction("button-replay", [this] { onReplay(); });
    attachTapAction("button-exit", [this] { onExit(); });
    attachTapAction("button-back", [this] { onBack(); });
    attachTapAction("button-next", [this] { onNext(); });
    attachTapAction("button-menu", [this] { onMain(); });
    attachTapAction("button-start", [this] { onStartButton(); });
    Go();
}

void Menu::closeWith(std::string_view message) {
    // The message is kept until `Kill`, so receivers hear of the choice after the closing
    // animation.
    toKill = true;
    onKillMessage = message;
}

void Menu::onSettings() {
    toKill = true;
    onKillAction = [this] { openSettings(); };
}

void Menu::Close() {
    // Without this reset, each following frame would start the sound and the tweens again.
    toKill = false;
    playAudio(onCloseSound);
    if (content) Tween::moveLocalTo(*content, ABOVE_SCREEN, moveTime * SLIDE_OUT).ease(Ease::Linear);
    // With no fade to wait for, the game would stay paused.
    if (!bg) return Kill();
    Tween::fadeTo(*bg, 0, moveTime * FADE_OUT).ease(Ease::Linear).then(*this, [this] { Kill(); });
}

void Menu::Kill() {
    toKill = false;
    // Message, action and follower are each emptied as they are taken, so a hidden menu that is
    // shown again doesn't repeat them.
    SendMessage(std::exchange(onKillMessage, {}));
    callIfSet(std::exchange(onKillAction, {}));
    if (const Ref<Object> next = std::exchange(onKillUnhide, {}); next && next->get<Menu>()) {
        // The follower is activated while this menu still holds its pause unit.
        next->get<Menu>()->Activate();
    }
    if (hideble) {
        object().setActive(false);
    } else {
        Delete();
    }
}

void Menu::attachTapAction(std::string_view objName, const std::function<void()>& action) {
    // Touch components are added first, because the overload below binds only those it finds.
    for (const Ref<Object>& button : findWithNameDeepSet(objName)) button->getOrAdd<TouchObject>();
    attachTapAction(object(), objName, action);
}

void Menu::attachTapAction(Ref<Object> objParent, std::string_view objName,
                           const std::function<void()>& action) {
    for (const Ref<Object>& button : findWithNameDeepSet(objParent, objName)) {
        if (const Ref<TouchObject> touch = button->get<TouchObject>()) touch->onTapActionExtern = action;
        ensureCollider(*button);
    }
}

void Menu::attachTouchAction(std::string_view objName, const std::function<void()>& action) {
    for (const Ref<TouchObject>& button : componentsNamed<TouchObject>(object(), objName)) {
        button->onTouchActionExtern = action;
    }
}

void Menu::onAndroidHome() {
    Log::debug("Menu.onAndroidHome");
}

void Menu::onAndroidEscape() {
    Log::debug("Menu.onAndroidEscape");
    // Escape counts as a choice of the main menu, and so closes this one with that message.
    onMain();
}

void Menu::onAndroidMenu() {
    Log::debug("Menu.onAndroidMenu");
}
