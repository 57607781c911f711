#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

class Animator;
class AudioClip;
class Text;

/// A modal panel of the interface. It lives for the whole run, and is switched on and off:
///
///     off → switching on → on → switching off → off
///
/// Only a panel that is off can be switched on, and only one that is on answers its buttons; other requests
/// are dropped. Unless it is off, touches on the scene are locked. A button's action runs once the panel is
/// gone.
class MenuUI : public Component {
public:
    using Action = std::function<void()>;

    /// Gets "show" and "hide", and "off" if it has such a state. By default, that of the panel's object.
    Ref<Animator> animator;
    Asset<AudioClip> switchOnAudio;
    Asset<AudioClip> switchOffAudio;
    float switchOnDuration = 0.5f;
    float switchOffDuration = 0.5f;

    void describe(Fields& fields) override;

    static void Register(MenuUI& menu);
    /// How many are on or switching on.
    static int OpenMenuCount();
    static bool anyShowing();
    static void dismissAll();

    /// On, or switching on.
    bool IsOn() const { return isOn; }
    bool isSwitching() const { return ieDone.pending(); }
    bool isShowing() const { return isOn || isSwitching(); }

    virtual void SwitchOn(Action onOk, Action onCancel, Action onOn);
    /// Keeps the OK and Cancel actions of the last time.
    virtual void SwitchOn(Action onOn);
    virtual void SwitchOff(Action onComplete);
    /// With the action of the last OK or Cancel.
    void SwitchOff() { SwitchOff(onOffAction); }
    /// Off at once, from any state, and without any action.
    void dismiss();

    virtual void OnOk();
    void OnCancel();

    void PlayAudio(Asset<AudioClip> clip);
    void PlayAudio(std::string_view audioName);
    /// Speaks a line of the story. The music stays low until the panel is off.
    void PlayDictorAudio(std::string_view audioName);

protected:
    virtual void Init() {}
    virtual void OnSwitchOn() {}
    virtual void SwitchOnDone(const Action& callback);
    virtual void OnSwitchOff() {}
    virtual void SwitchOffDone(const Action& callback);

    virtual void onAndroidEscape();
    virtual void onAndroidHome();
    virtual void onAndroidMenu();

    /// A panel may lack any of its texts.
    static void write(const Ref<Text>& field, std::string text);

    Action onOkAction, onCancelAction, onOnAction, onOffAction;

private:
    void onCreate() final;
    void onFrame() final;
    void onDisable() final { dismiss(); }

    void releaseScene();

    bool isOn = false;
    bool holdsScene = false;
    Wait ieDone;
};

/// A panel of which the game has one, reached as `T::Instance()`.
template <class T, class Base = MenuUI>
class SingleMenu : public Base {
public:
    /// Empty when the game runs without its interface.
    static Ref<T>& Instance() { return engine().state<Ref<T>>(); }

protected:
    void Init() override { Instance() = static_cast<T*>(this); }
};
