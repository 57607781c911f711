#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sprites/FONT.h"
#include "sprites/TouchObject.h"

class ObjectText;
class SpriteTextureMap2D;

/// A button that is on or off, however it shows that.
class ObjectButtonClass : public TouchObject {
public:
    /// The state at the start, for the buttons that heed it.
    bool onAwakeOn = false;

    void describe(Fields& fields) override;

    virtual void SetState(bool /*on*/) {}
    virtual bool GetState() const { return false; }
    /// Called when a tap has changed the state.
    virtual void onTap() {}
};

/// Shows each state as a template, in place of its object's first child. Taps go round the states, and all
/// but the first count as on.
class ObjectButton : public ObjectButtonClass {
public:
    /// The templates. A state whose template is missing shows nothing.
    std::vector<std::string> stateNames{"off", "on"};

    void describe(Fields& fields) override;

    void SetState(bool on) override;
    bool GetState() const override { return stateNum > 0; }
    bool isPressed() const { return stateNum > 0; }

protected:
    /// An override must call this one.
    void onCreate() override;
    void onTapAction() override;

private:
    void updateState();
    void showState();

    Ref<Object> state;
    int stateNum = 0;
};

/// Shows its state by the picture of its own sprite and the font of the caption "txt" below it.
class ObjectButtonText : public ObjectButtonClass {
public:
    FONT::FontType typeOn = FONT::FontType::BASE;
    FONT::FontType typeOff = FONT::FontType::BASE;
    std::string buttonOn;
    std::string buttonOff;

    void describe(Fields& fields) override;

    /// May be called before the start step.
    void SetState(bool on) override;
    bool GetState() const override { return stateOn; }

protected:
    void onStart() override;
    void onTapAction() override;

private:
    Ref<SpriteTextureMap2D> button;
    Ref<ObjectText> txt;
    bool stateOn = false;
};

/// Taps go round the pictures of its sprite. Its tap message followed by "-OFF" or "-ON" chooses the first or
/// the second, and sends nothing.
class ObjectButtonSprite final : public TouchObject {
public:
    /// The pictures. Until the first change the sprite shows its own.
    std::vector<std::string> stateNames{"off", "on"};

    void describe(Fields& fields) override;

    bool isPressed() const { return stateNum > 0; }

private:
    void onCreate() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

    void setState(int number);

    int stateNum = 0;
    Ref<SpriteTextureMap2D> spr;
};

/// Makes its object and that object's direct children deaf to touches, by switching their colliders.
class ObjectBlocker final : public TouchObject {
public:
    bool blockOnAwake = false;
    std::string messageToBlock;
    std::string messageToUnblock;
    bool blockOnTap = false;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onTapAction() override;
    void CatchMessage(std::string_view message) override;

    void setCollider(bool on);
};
