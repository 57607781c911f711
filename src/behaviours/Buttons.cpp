/*
 * Keeps the state of toggle buttons and switches colliders on request. A tap on a button changes
 * its state and redraws its look, and the two kinds derived from ObjectButtonClass then call
 * onTap; SetState changes the look without that call. The sprite button and the blocker also obey
 * messages.
 */
#include "behaviours/Buttons.h"

#include "platform/content/Content.h"
#include "platform/physics/Collider.h"
#include "sprites/ObjectText.h"
#include "sprites/SpriteTextureMap2D.h"

void ObjectButtonClass::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onAwakeOn", onAwakeOn);
    fields.operation<bool>("SetState", [this](bool on) { SetState(on); });
}

void ObjectButton::describe(Fields& fields) {
    ObjectButtonClass::describe(fields);
    fields.add("stateNames", stateNames);
}

void ObjectButton::onCreate() {
    ObjectButtonClass::onCreate();
    Delete(object().child(0));
    showState();
}

void ObjectButton::onTapAction() {
    updateState();
    onTap();
}

void ObjectButton::SetState(bool on) {
    if (on == GetState()) return;
    // updateState steps forward before it shows anything, so this is set one short: 0 becomes 1
    // for on, -1 becomes 0 for off.
    stateNum = on ? 0 : -1;
    updateState();
}

void ObjectButton::updateState() {
    if (++stateNum >= std::ssize(stateNames)) stateNum = 0;
    showState();
}

void ObjectButton::showState() {
    // The old look goes before the checks, so that a missing template leaves nothing behind.
    Delete(state);
    if (!require(stateNames, "stateNames")) return;
    const Ref<Object> look = content().findTemplate(stateNames.at(stateNum));
    if (!look) return;
    state = look->clone(object().position(), object().rotation());
    state->setLocalScale(object().localScale());
    state->setParent(object());
}

void ObjectButtonText::describe(Fields& fields) {
    ObjectButtonClass::describe(fields);
    fields.add("typeOn", typeOn);
    fields.add("typeOff", typeOff);
    fields.add("buttonOn", buttonOn);
    fields.add("buttonOff", buttonOff);
}

void ObjectButtonText::onStart() {
    button = object().get<SpriteTextureMap2D>();
    // Without a caption `txt` stays empty, and SetState then only records the state.
    if (const Ref<Object> caption = findWithNameDeep("txt")) txt = caption->get<ObjectText>();
    SetState(onAwakeOn);
}

void ObjectButtonText::onTapAction() {
    SetState(!stateOn);
    onTap();
}

void ObjectButtonText::SetState(bool on) {
    stateOn = on;
    if (!button || !txt) {
        // Before the start step the sprite and caption are not known yet. The wish is kept here,
        // and onStart applies it.
        onAwakeOn = on;
        return;
    }
    button->setPictureName(on ? buttonOn : buttonOff);
    txt->setFontType(on ? typeOn : typeOff);
    txt->redraw();
}

void ObjectButtonSprite::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("stateNames", stateNames);
}

void ObjectButtonSprite::onCreate() {
    TouchObject::onCreate();
    spr = object().get<SpriteTextureMap2D>();
}

void ObjectButtonSprite::onTapAction() {
    if (enabled()) setState(stateNum + 1);
}

// With "door" as the tap message, "door-ON" leaves "-ON" and chooses state 1. Any other ending, or
// none, is ignored.
void ObjectButtonSprite::CatchMessage(std::string_view message) {
    if (!message.starts_with(onTapMessage)) return;
    const std::string_view ending = message.substr(onTapMessage.size());
    if (ending == "-OFF") setState(0);
    if (ending == "-ON") setState(1);
}

void ObjectButtonSprite::setState(int number) {
    // A number past the end goes back to the first state: with two names, a tap in state 1 asks
    // for 2 and gets 0.
    stateNum = number < std::ssize(stateNames) ? number : 0;
    if (require(spr, "SpriteTextureMap2D") && require(stateNames, "stateNames")) {
        spr->setPictureName(stateNames[stateNum]);
    }
}

void ObjectBlocker::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("blockOnAwake", blockOnAwake);
    fields.add("messageToBlock", messageToBlock);
    fields.add("messageToUnblock", messageToUnblock);
    fields.add("blockOnTap", blockOnTap);
}

void ObjectBlocker::onStart() {
    if (blockOnAwake) setCollider(false);
}

void ObjectBlocker::onTapAction() {
    // A tap can only block. Touches come back with `messageToUnblock`. If the object has no
    // collider of its own, those of its children are left alone.
    if (blockOnTap && object().get<Collider>()) setCollider(false);
}

void ObjectBlocker::CatchMessage(std::string_view message) {
    if (message == messageToBlock) setCollider(false);
    // Checked last, so if both messages are the same the colliders end up on.
    if (message == messageToUnblock) setCollider(true);
}

void ObjectBlocker::setCollider(bool on) {
    enableCollider(object(), on);
    for (const Ref<Object>& child : object().children()) enableCollider(*child, on);
}
