/*
 * Sends messages from listeners in a small object tree and checks which of them open a scene,
 * reach other listeners or go to the device, then checks the root's start-up and its periodic
 * work. A test places its objects, sends text or lets time run, and reads the result from the
 * content loader, the current level, the device or the listeners' records. Scene loading takes
 * frames, so the outcome is read after running some.
 */
#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/PUBLIC.h"
#include "core/Settings.h"
#include "platform/device/Device.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the messages it catches, in order. The hook runs before the text is stored, so what is
// stored is whatever the view shows after the hook has acted.
struct Listener final : ObjBase {
    std::vector<std::string> heard;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> onHear = [] {};

    void CatchMessage(std::string_view message) override {
        onHear();
        heard.emplace_back(message);
    }
};

class RootTest : public GameTest {
protected:
    // A null parent puts the listener outside the root's tree. The reference lasts only as long as
    // the object that holds the component.
    Listener& listen(Ref<Object> parent) { return Object::create("listener", parent).add<Listener>(); }
};

TEST_F(RootTest, NavigationMessagesOpenScenesAndAreNotBroadcast) {
    // The scene that opens and the level that is current afterwards can differ: MESSAGE_NEXT_GAME
    // from scene-32 opens "end" but leaves scene-32 current.
    const struct {
        const char *current, *message, *scene, *currentAfter;
    } cases[] = {
        {"", "MESSAGE_OPEN_GAME:scene-05", "scene-05", "scene-05"},
        {"", "xMESSAGE_OPEN_GAME:bonus-2:more", "bonus-2", "bonus-2"},
        {"scene-07", "MESSAGE_OPEN_GAME", "end", "scene-07"},
        {"", "MESSAGE_OPEN_GAME:scene-99", "end", ""},
        {"scene-07", "MESSAGE_NEXT_GAME", "scene-08", "scene-08"},
        {"scene-32", "MESSAGE_NEXT_GAME", "end", "scene-32"},
        {"scene-07", "MESSAGE_RESTART_GAME", "scene-07", "scene-07"},
        {"", "MESSAGE_RESTART_GAME", "end", ""},
        {"", "MESSAGE_MAIN_MENU", "index", ""},
        {"", "MESSAGE_OTHER_APPS", "other-apps", ""},
    };
    const Listener& listener = listen(root);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        provide(fmt::format("scenes/{}.xml", each.scene), "<scene/>");
        currentLevel().set(LEVELS::GetLevel(each.current));
        send(each.message);
        EXPECT_TRUE(content().isLoadingScene());
        runFrames();
        EXPECT_EQ(content().sceneName(), each.scene);
        EXPECT_EQ(currentLevel().currLevel, LEVELS::GetLevel(each.currentAfter));
    }
    send("MESSAGE_NEXT_GAME");
    EXPECT_FALSE(content().isLoadingScene());
    EXPECT_THAT(listener.heard, IsEmpty());
    // The later rows of the table replace the current level, yet scene-07 from the restart row is
    // still remembered here.
    EXPECT_EQ(currentLevel().lastValidLevel->id, "scene-07");
}

TEST_F(RootTest, OtherMessagesReachTheActiveObjectsBelowTheRoot) {
    Listener& inside = listen(root);
    Listener& outside = listen(nullptr);
    Listener& hidden = listen(root);
    hidden.object().setActive(false);

    // Two of these five are heard. The trailing space keeps the fourth from matching the menu
    // command, so it is broadcast as plain text, while the address goes to the device.
    for (const char* message : {"GO", "", "PLAY", "MESSAGE_MAIN_MENU ", "https://example.org/"}) {
        inside.SendMessage(message);
    }
    outside.SendMessage("LOST");
    // Broadcasts directly, so even a text that SendMessage would take as a command is heard.
    ObjBase::SendMessageDown("MESSAGE_MAIN_MENU");

    EXPECT_THAT(inside.heard, ElementsAre("GO", "MESSAGE_MAIN_MENU ", "MESSAGE_MAIN_MENU"));
    EXPECT_THAT(outside.heard, IsEmpty());
    EXPECT_THAT(hidden.heard, IsEmpty());
    EXPECT_THAT(device().openedAddresses(), ElementsAre("https://example.org/"));
}

TEST_F(RootTest, ABroadcastSurvivesReceiversThatChangeItsTextOrDeleteEachOther) {
    std::string field = "A_MESSAGE_TOO_LONG_TO_LIE_WITHIN_ITS_STRING";
    Listener& first = listen(root);
    Listener& second = listen(root);
    const Listener& third = listen(root);
    first.onHear = [&] {
        // Overwrites the characters in place, as the size stays the same. The third listener still
        // hears the old text, so the broadcast must work from its own copy.
        field.assign(field.size(), '-');
        second.delete_();
        // CatchMessage goes on to write to heard after this hook returns, so the component must
        // outlive its own deletion call until then.
        first.delete_();
    };
    first.SendMessage(field);
    EXPECT_THAT(second.heard, IsEmpty());
    EXPECT_THAT(third.heard, ElementsAre("A_MESSAGE_TOO_LONG_TO_LIE_WITHIN_ITS_STRING"));
}

TEST_F(RootTest, StartsUpOnceAndInOrderWithTheSaveAfterTheInterface) {
    ACCOUNT::SetLanguage(Language::English);
    ACCOUNT::SetSoundState(false);
    ACCOUNT::Save();
    EngineTest::restart();

    std::vector<std::string> steps;
    const auto note = [&](const char* step) {
        steps.push_back(step + (" " + formatText(PUBLIC::language())));
    };
    settings().adsMode = true;
    ROOT::startUpSteps() = {
        .createInterface = [&] { ObjBase::initROOT(), note("interface"); },
        .startAds = [&](bool showBanner) { note(showBanner ? "banner" : "no banner"); },
        .startAnalytics = [&] { note("analytics"); },
        .addReminders = [&](Object& object) { note(object.name.c_str()); },
    };
    ObjBase::initROOT();
    ObjBase::initROOT();

    // The language noted with each step shows when the save is read: the interface still sees
    // Russian, and the later steps see the saved English.
    EXPECT_THAT(steps,
                ElementsAre("interface Russian", "banner English", "analytics English", "Root English"));
    EXPECT_TRUE(ObjBase::mute());
    EXPECT_FALSE(device().screenMaySleep);
}

TEST_F(RootTest, UnloadsUnusedAssetsEveryFiveSeconds) {
    int unloads = 0;
    content().onUnloadUnused.subscribe(*root, [&] { ++unloads; });
    runFor(4.9);
    EXPECT_EQ(unloads, 0);
    // Brings the total to 10.2 seconds, just past the second unload at 10.
    runFor(5.3);
    EXPECT_EQ(unloads, 2);
}

TEST_F(RootTest, KeepsTheFirstEventSystem) {
    const Ref<Object> screen = load(R"(<object name="screen">
        <object name="kept"><EventSystem/></object><object name="extra"><EventSystem/></object></object>)");
    // Moves the first event system under the root and destroys the other, which leaves the screen
    // without children.
    ROOT::Instance()->CheckEventSystems();
    EXPECT_TRUE(root->child("kept"));
    EXPECT_EQ(screen->childCount(), 0);
    EXPECT_THAT(logged, Contains("destroy eventSystem: extra"));
}

}  // namespace
