#pragma once

#include <string>

#include "platform/scene/Object.h"

class EventSystem;

/// The interface that lies over every scene: the star ring, the pause button, the panels and the curtain.
class InterfaceUI final : public Component {
public:
    /// The ring and the pause button, which each scene shows or hides.
    Ref<Object> interfaceGame;
    Ref<EventSystem> eventSystem;

    void describe(Fields& fields) override;

    /// Makes the interface below the root object, unless there is one.
    static void Init();
    static Ref<InterfaceUI>& Instance();

    void Check() { CheckEventSystems(); }
    /// Deletes the objects of all event systems but its own.
    void CheckEventSystems();

    // The pause panel holds one unit of the scene's pause count.

    /// Does nothing while a panel shows, or once the scene is decided or leaving.
    void OnPause();
    void OnUnPause();
    void OnUnPauseAndMainMenu();
    void OnMainMenu();
    /// Takes an open pause panel away at once, and resumes the scene.
    void dismissPause();

    // The ring. Without a text it shows its value as a number.

    void SetProgressCircle(int valMax, int val);
    void SetProgressCircle(int valMax, int val, std::string strVal);
    void SetProgressCircle(int val, std::string strVal);
    void SetProgressCircle(int val);
    /// Marks where the third and the second star are lost; the whole ring is `cooperVal`.
    void InitStars(float cooperVal, float silverVal, float goldVal);
    void SetStars(int stars);
    /// Full and blank, with nothing left of the last level.
    void clearRing();

private:
    void onCreate() override;
};
