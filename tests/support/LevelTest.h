#pragma once

#include <string>

#include "app/Wiring.h"
#include "core/LEVELS.h"
#include "core/ROOT.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "scenes/Panels.h"
#include "support/EngineTest.h"

/// The whole game with a new save, entered at any scene:
///
///     play("scene-02");                                   // the real level
///     play("scene-02", R"(<GamePuzzle/> <object .../>)");  // a small one in its place, with its time limits
///     ...
///     EXPECT_EQ(result(), won(3));
class LevelTest : public EngineTest {
protected:
    /// What `result` tells.
    static std::string won(int stars) { return fmt::format("won with {} stars", stars); }
    static constexpr const char* FAILED = "failed";
    static constexpr const char* UNDECIDED = "undecided";

    LevelTest() { wireGame(); }

    void restart() override {
        EngineTest::restart();
        wireGame();
    }

    /// Puts a scene in the content whose object "GAME" holds the standard camera and `inside`, which has to
    /// include a `Game`.
    void provideScene(const std::string& name, const std::string& inside) {
        provide("scenes/" + name + ".xml",
                R"(<scene><object name="GAME"><object template="CAMERA"/>)" + inside + "</object></scene>");
    }

    /// Removes the scene that is there, if any, and loads this one. `Init` has run, and the curtain is still
    /// up.
    void open(const std::string& sceneName) {
        if (const Ref<Game> last = Game::currGame()) {
            last->onKillMessage.clear();
            last->Kill();
        }
        Game::SetCurrLevel(nullptr);
        content().loadScene(sceneName);
        ASSERT_TRUE(runUntil([] { return bool(Game::currGame()); })) << sceneName << " has no Game";
        messages.clear();
        ROOT::Instance()->onMessage.subscribe(game(),
                                              [this](std::string_view sent) { messages.emplace_back(sent); });
    }

    /// Opens a level and confirms its start panel. Returns in the frame of `StartGame`.
    void play(const std::string& sceneName) {
        open(sceneName);
        answer(*MenuGameStart::Instance(), "ok");
    }
    void play(const std::string& sceneName, const std::string& inside) {
        provideScene(sceneName, inside);
        play(sceneName);
    }

    template <class T = Game>
    static T& game() {
        return *Game::currGame().as<T>();
    }
    /// In the scene, active or not.
    static Ref<Object> find(std::string_view name) { return game().object().find(name); }
    /// In the interface, as "pause" or "STAR-RING".
    static Object& inInterface(std::string_view name) {
        return *InterfaceUI::Instance()->object().find(name);
    }
    static const std::string& textOf(const Object& parent, std::string_view name) {
        return parent.find(name)->get<Text>()->text;
    }
    /// The time or the mistakes that are left.
    static const std::string& ringText() { return textOf(inInterface("STAR-RING"), "count"); }
    static int ringStars() { return starsShownIn(inInterface("STAR-RING")); }

    /// Taps the middle of a canvas element.
    static void click(const Object& element) {
        constexpr int FINGER = 9;
        input().fingerDown(FINGER, element.xy());
        runFrames();
        input().fingerUp(FINGER);
        runFrames();
    }
    static bool waitFor(const MenuUI& panel, double seconds = 3) {
        return runUntil([&] { return panel.IsOn() && !panel.isSwitching(); }, seconds);
    }
    /// Waits for the panel, taps its "ok", "cancel" or "replay", and runs until it is gone.
    static void answer(const MenuUI& panel, std::string_view button) {
        ASSERT_TRUE(waitFor(panel)) << panel.path() << " did not open";
        click(*panel.object().find(button));
        ASSERT_TRUE(runUntil([&] { return !panel.isShowing(); }, 1)) << panel.path() << " did not close";
    }

    /// Waits at most that long for the win or the fail panel, and tells what it shows.
    static std::string result(double seconds = 5) {
        const MenuUI &win = *MenuGameWin::Instance(), &fail = *MenuGameFail::Instance();
        if (!runUntil([&] { return win.IsOn() || fail.IsOn(); }, seconds)) return UNDECIDED;
        return win.IsOn() ? won(starsShownIn(win.object())) : FAILED;
    }
    /// The win panel's line on the time or the mistakes.
    static const std::string& resultText() { return MenuGameWin::Instance()->textResult->text; }

    static void send(std::string_view message) { ObjBase::SendMessageUp(message); }

    /// What has reached the root object since `open`, while that scene was there.
    std::vector<std::string> messages;

private:
    static int starsShownIn(const Object& holder) {
        int count = 0;
        for (const char* name : {"star-1", "star-2", "star-3"}) count += holder.find(name)->activeSelf();
        return count;
    }
};
