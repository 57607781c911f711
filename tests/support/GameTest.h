#pragma once

#include <string>
#include <vector>

#include "app/types/Types.h"
#include "core/ObjBase.h"
#include "core/ROOT.h"
#include "support/EngineTest.h"

/// An engine with the game's component types, the root object and the standard main camera. No start-up steps
/// are set, so there is no interface, and there are no ads, analytics or reminders. The save is new, and so
/// the language is Russian.
class GameTest : public EngineTest {
protected:
    GameTest() { startGame(); }

    /// The game starts anew from the files that it has left.
    void restart() override {
        EngineTest::restart();
        startGame();
    }

    /// These build below the root object unless told otherwise, so that messages flow.
    Ref<Object> build(std::string xml, Ref<Object> parent = ObjBase::Root()) {
        return EngineTest::build(std::move(xml), parent);
    }
    Ref<Object> load(std::string xml, Ref<Object> parent = ObjBase::Root()) {
        return EngineTest::load(std::move(xml), parent);
    }

    /// As a component would. It runs no frame, and is not noted in `messages`.
    void send(std::string_view message) {
        sending = !message.empty();
        ObjBase::SendMessageUp(message);
    }

    /// The messages since the last call.
    std::vector<std::string> takeMessages() { return std::exchange(messages, {}); }

    Ref<Object> root;
    /// Delete it to test with a camera of your own.
    Ref<Object> camera;
    /// What the game has sent to the root object, oldest first.
    std::vector<std::string> messages;

private:
    void startGame() {
        addGameTypes(content().types);
        ObjBase::initROOT();
        root = ObjBase::Root();
        camera = content().instantiate("CAMERA", root);
        messages.clear();
        ROOT::Instance()->onMessage.subscribe(*root, [this](std::string_view message) {
            if (!std::exchange(sending, false)) messages.emplace_back(message);
        });
    }

    bool sending = false;
};
