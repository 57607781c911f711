#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

class EventSystem;
struct RecordLevel;

/// The component of the object "Root". It starts the game up, and is the far end of the message bus, where a
/// message changes the scene, opens a web address or is broadcast.
class ROOT final : public Component {
public:
    /// Followed by a level's id.
    static constexpr const char* MESSAGE_OPEN_GAME = "MESSAGE_OPEN_GAME:";
    static constexpr const char* MESSAGE_NEXT_GAME = "MESSAGE_NEXT_GAME";
    static constexpr const char* MESSAGE_RESTART_GAME = "MESSAGE_RESTART_GAME";
    static constexpr const char* MESSAGE_MAIN_MENU = "MESSAGE_MAIN_MENU";
    static constexpr const char* MESSAGE_OTHER_APPS = "MESSAGE_OTHER_APPS";

    /// What the higher floors do at start-up, in this order. The save is loaded after the first step.
    struct StartUpSteps {
        std::function<void()> createInterface = [] {};
        std::function<void(bool showBanner)> startAds = [](bool) {};
        std::function<void()> startAnalytics = [] {};
        std::function<void(Object& root)> addReminders = [](Object&) {};
    };

    /// To be set before the root object is made.
    static StartUpSteps& startUpSteps();
    /// Empty before `ObjBase::initROOT`.
    static Ref<ROOT> Instance();

    /// Acts within the call; a scene that it asks for arrives in a later frame.
    void MessageManager(std::string_view message);
    /// Calls `CatchMessage` on every `ObjBase` of the active objects below the root object.
    void SendMessageDown(std::string_view message);
    /// Keeps one interface event system, directly below the root object, and deletes the others' objects.
    void CheckEventSystems();
    void OnOthers();

    /// Every message that reaches `MessageManager`, before it is acted on.
    Event<std::string_view> onMessage;

private:
    void onCreate() override;
    void onFrame() override { refreshMemory(); }

    void refreshMemory();
    static void OpenScene(std::string sceneName);
    static void OpenIndex();
    static void OpenGame(const RecordLevel* level);
    static void OpenGame(std::string_view level_id);
    static void OpenGameNext();
    static void goToURL(std::string_view url);

    double unloadTime = 0;
    Ref<EventSystem> eventSystem;
};
