#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Roles.h"
#include "scenes/MenuClass.h"

/// A menu made of sprites. Its "CONTENT" slides in from above over its "bg", its buttons are found by their
/// names, and it reports the choice once it has closed. The game is paused while it runs.
class Menu : public MenuClass, public OpenableMenu {
public:
    Asset<AudioClip> onOpenSound;
    Asset<AudioClip> onCloseSound;
    /// Closing only hides the menu, and doesn't delete it.
    bool hideble = false;
    /// A menu that takes this one's place when it has closed.
    Ref<Object> onKillUnhide;
    /// The slides and fades take their shares of these seconds.
    float moveTime = 1;
    std::vector<std::string> messagesToClose;
    std::string onKillMessage;

    void describe(Fields& fields) override;

    void Activate() override;
    void makeHideble() override { hideble = true; }
    /// Binds the buttons. `Activate` calls this when the content has arrived.
    void GoMenu();
    /// Slides the menu away, and then calls `Kill`.
    void Close();
    /// Reports the choice, and removes the menu.
    void Kill();
    void SetOnKillAction(std::function<void()> action) { onKillAction = std::move(action); }
    void onSettings();

    // These give every descendant of that name a box collider, unless it has a collider.

    /// Also adds the touch component where it is missing.
    void attachTapAction(std::string_view objName, const std::function<void()>& action);
    /// Binds only the touch components that are there.
    static void attachTapAction(Ref<Object> objParent, std::string_view objName,
                                const std::function<void()>& action);

    /// For every frame of a touch, on the touch components that are there.
    void attachTouchAction(std::string_view objName, const std::function<void()>& action);

protected:
    /// Before the first frame.
    virtual void init() {}
    virtual void onActivate() {}
    /// When the buttons have been bound.
    virtual void Go() {}
    virtual void Update_This() {}

    // The buttons. Each closes the menu in its next frame step.
    virtual void onClose() { toKill = true; }
    virtual void onMain() { closeWith("MENU_MESSAGE_MAIN"); }
    virtual void onReplay() { closeWith("MENU_MESSAGE_REPLAY"); }
    virtual void onStartButton() { closeWith("MENU_MESSAGE_START"); }
    virtual void onExit() { closeWith("MENU_MESSAGE_EXIT"); }
    virtual void onBack() { toKill = true; }
    virtual void onNext() { closeWith("MENU_MESSAGE_NEXT"); }

    virtual void onAndroidHome();
    virtual void onAndroidEscape();
    virtual void onAndroidMenu();
    virtual void CatchMessage_This(std::string_view /*message*/) {}

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void CatchMessage(std::string_view message) override;

    void closeWith(std::string_view message);
    void openSettings() {}

    bool toKill = false;
    std::function<void()> onKillAction;
    Ref<Object> content;
    Ref<Object> bg;
    float bgAlfa = 1;
};
