#pragma once

// The settings' buttons for canvases. Those for the world are in Controls.h.

#include <string>

#include "platform/base/Math.h"
#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

class Animator;
class Image;
class Text;
struct Picture;

/// Shows a setting whenever it appears, and turns it over on a tap. This base is always on.
class ButtonSwitcher : public Component {
public:
    Ref<Image> icon;
    Asset<Picture> spriteOn, spriteOff;
    Ref<Text> text;
    Color colorOn{1, 0, 0, 1};
    Color colorOff{1, 0.922f, 0.016f, 1};
    Ref<Animator> animator;
    std::string triggerOn, triggerOff;

    void describe(Fields& fields) override;

    virtual bool IsOn() const { return true; }
    /// Changes and saves the setting.
    virtual void IsOn(bool /*value*/) {}
    /// The same, and shows it.
    virtual void SetOn(bool isOn);
    void OnTap() { SetOn(!IsOn()); }
    void Redraw();

private:
    void onEnable() override { Redraw(); }
    void onStart() override { Redraw(); }
};

class ButtonSwitcherMusic final : public ButtonSwitcher {
public:
    bool IsOn() const override;
    void IsOn(bool value) override;
};

class ButtonSwitcherSound final : public ButtonSwitcher {
public:
    bool IsOn() const override;
    void IsOn(bool value) override;
};

/// Leaves the current scene for the list of the other apps.
class ButtonOthers final : public Component {
public:
    void describe(Fields& fields) override;

    void OnTap();
};
