/*
 * Starts the game up and then turns text messages into scene changes, web addresses or broadcasts.
 * `onCreate` publishes the instance, sets a provisional language and runs the start-up steps in a
 * fixed order. After that `MessageManager` is the way in: listeners hear a message first, then the
 * first matching case acts on it, and what matches none goes to `SendMessageDown`. The level
 * messages meet in `OpenGame`, which records the current level before it asks for the scene.
 */
#include "core/ROOT.h"

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/ObjBase.h"
#include "core/PUBLIC.h"
#include "core/Resident.h"
#include "core/Settings.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace {

constexpr float UNLOAD_SECONDS = 5;

Ref<ROOT>& instance() {
    return engine().state<Ref<ROOT>>();
}

// The piece between the first and second colon: "MESSAGE_OPEN_GAME:forest" gives "forest", and
// text without a colon gives an empty id. The result points into `message` and is valid no longer
// than that.
std::string_view levelIdIn(std::string_view message) {
    const std::vector<std::string_view> pieces = split(message, ':');
    return pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace

ROOT::StartUpSteps& ROOT::startUpSteps() {
    return engine().state<StartUpSteps>();
}

Ref<ROOT> ROOT::Instance() {
    return instance();
}

void ROOT::onCreate() {
    Log::debug("ROOT: starting up");
    // Set before the steps run, so that they can reach this component through `Instance`.
    instance() = this;
    device().screenMaySleep = false;
    PUBLIC::language() = Language::Russian;

    const StartUpSteps& steps = startUpSteps();
    steps.createInterface();
    // This loads the save, unless something has done so before the language was reset above.
    if (ACCOUNT::language() != Language::Unknown) PUBLIC::language() = ACCOUNT::language();
    steps.startAds(settings().adsMode);
    steps.startAnalytics();
    steps.addReminders(object());

    // The first scene makes the root object, and must not take with it what has just been started.
    for (const Ref<Object>& place : {Ref(object()), Ref(scene().top())}) {
        for (const Ref<Object>& each : place->children()) {
            // An id not below the root's own marks what was made from the root object on, itself
            // included; objects with smaller ids get no mark here.
            if (each->id() >= object().id()) each->getOrAdd<Resident>();
        }
    }
}

void ROOT::refreshMemory() {
    if (since(unloadTime) <= UNLOAD_SECONDS) return;
    content().unloadUnused();
    unloadTime = now();
}

void ROOT::MessageManager(std::string_view message) {
    if (message.empty()) return;
    onMessage.raise(message);
    // Tested first and as a substring, so a message with an address anywhere in it is handed on
    // whole, even if it also names a command.
    if (contains(message, "http://") || contains(message, "https://")) {
        goToURL(message);
    } else if (contains(message, "MESSAGE_OPEN_GAME")) {
        OpenGame(levelIdIn(message));
    } else if (message == MESSAGE_NEXT_GAME) {
        OpenGameNext();
    } else if (message == MESSAGE_RESTART_GAME) {
        OpenGame(currentLevel().currLevel);
    } else if (message == MESSAGE_MAIN_MENU) {
        OpenIndex();
    } else if (message == MESSAGE_OTHER_APPS) {
        OnOthers();
    } else {
        SendMessageDown(message);
    }
}

void ROOT::SendMessageDown(std::string_view message) {
    if (message.empty() || message == "PLAY") return;
    const std::string text(message);  // a receiver may change the field that the message was sent from
    object().tell<ObjBase>(Object::Reach::WholeTree, [&](ObjBase& receiver) { receiver.CatchMessage(text); });
}

void ROOT::CheckEventSystems() {
    const std::vector<Ref<EventSystem>> found = object().getAllBelow<EventSystem>();
    if (found.empty()) return;
    if (!eventSystem) {
        eventSystem = found.front();
        // Moved out before the loop destroys the others, since it may lie below one of their
        // objects. On the root object itself it needs no move.
        if (&eventSystem->object() != &object()) eventSystem->object().setParent(object());
    }
    for (const Ref<EventSystem>& each : found) {
        if (!each || each == eventSystem) continue;
        Log::debug("destroy eventSystem: {}", each->object().name);
        each->object().destroy();
    }
}

void ROOT::OnOthers() {
    OpenScene("other-apps");
}

void ROOT::OpenScene(std::string sceneName) {
    PUBLIC::StartScene(std::move(sceneName));
}

void ROOT::OpenIndex() {
    OpenScene("index");
}

// Null stands for no level to play: the scene "end" opens, and the current level stays as it was.
void ROOT::OpenGame(const RecordLevel* level) {
    if (level) currentLevel().set(level);
    OpenScene(level ? level->visual : "end");
}

void ROOT::OpenGame(std::string_view level_id) {
    OpenGame(LEVELS::GetLevel(level_id));
}

void ROOT::OpenGameNext() {
    if (const RecordLevel* level = currentLevel().currLevel) OpenGame(LEVELS::GetNextLevel(level->id));
}

void ROOT::goToURL(std::string_view url) {
    device().openAddress(url);
}
