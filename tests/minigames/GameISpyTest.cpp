/*
 * Sends two characters, a fox and a raccoon, along a route to take and give things, and checks the
 * counting, events, spoken tasks, help pointer and camera. playWith builds the scene from STAGE
 * and from strings made by item, with ASKER added where tasks are needed, and records the game's
 * events as text. tap doesn't wait for the action it starts, while visit and isRefused run until
 * both characters stand still, so tests can act in the middle of a walk or after it. Some tests
 * play the levels' own scenes instead.
 */
#include "minigames/GameISpy.h"

#include "behaviours/Drags.h"
#include "core/RecordLocalization.h"
#include "core/StoryLines.h"
#include "minigames/GameISpy_Reactor.h"
#include "navigation/Avatar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The height of the route's points. A character that starts beside a point is put on it: the fox
// at -180, -250 begins at -200, -300.
constexpr float FLOOR = -300;
// The default for playWith. A test that passes its own fields replaces it, and plays without a
// touchArea unless it names one.
constexpr const char* ON_GROUND = R"(touchArea="#GROUND")";

/// A floor with a point every 200 units from -600 to 600, the fox at -200 and the raccoon at 200.
constexpr const char* STAGE = R"xml(
    <object name="PROGRESS" template="COUNTER-STARS"/>
    <object name="GROUND" position="0 0 100"><BoxCollider size="1800 768 1"/><TouchObject/></object>
    <object name="ROUTE">
      <Route linesNames="1-2; 2-3; 3-4; 4-5; 5-6; 6-7"/>
      <object name="1" position="-600 -300"/><object name="2" position="-400 -300"/>
      <object name="3" position="-200 -300"/><object name="4" position="0 -300"/>
      <object name="5" position="200 -300"/><object name="6" position="400 -300"/>
      <object name="7" position="600 -300"/>
    </object>
    <object name="FOX" template="WALKER-FRADIK" position="-180 -250"><Avatar route="#ROUTE"/></object>
    <object name="RACCOON" template="WALKER-TUMPIK" position="200 -300"><Avatar route="#ROUTE"/></object>
    <object name="BUTTON-0" position="-100 200">
      <BoxCollider size="100 100 1"/><TouchObject onTapEvent="#GAME.OnAvatarTap(0)"/>
      <GameISpy_AvatarIndicator avatarIndex="0" indicator="#mark-0"/><object name="mark-0"/>
    </object>
    <object name="BUTTON-1" position="100 200">
      <BoxCollider size="100 100 1"/><TouchObject onTapEvent="#GAME.OnAvatarTap(1)"/>
      <GameISpy_AvatarIndicator avatarIndex="1" indicator="#mark-1"/><object name="mark-1"/>
    </object>)xml";

/// Asks for the gem and then for the coin, if the game lists them in that order.
constexpr const char* ASKER = R"(
    <object template="TASK-CLOUD"/>
    <object name="ASKER" template="BORDUF" position="400 0">
      <BoxCollider size="100 100 1"/>
      <GameISpy_Reactor game="#GAME" animator="#" textCloud="#CLOUD" textMessage="#TASK">
        <reactions>
          <item action_id="coin" taskLocalKey="txt_action_light" taskAudio="sounds/txt_action_light"/>
          <item action_id="gem" taskLocalKey="txt_action_lamp" taskAudio="sounds/txt_action_lamp"
                completeAudio="effects/right" trigger="cheer" enableObjects="#coin"/>
        </reactions>
      </GameISpy_Reactor>
    </object>)";

constexpr const char* TAKE = R"(actionTrigger="take")";
// Things with this tag make up the total of the progress; one without it can still be taken, but
// adds nothing.
constexpr const char* COUNTED = R"(tag="ITEM")";

/// An item on the floor. Its picture, "<name>-pic", is what the hand holds.
std::string item(std::string_view name, float x, std::string_view fields = "",
                 std::string_view object = COUNTED) {
    // Adds the trigger unless the fields bring one, since XML forbids an attribute to appear twice
    // in an element. The picture's offset of 40, 40 is also where the help pointer is expected.
    return fmt::format(R"(
        <object name="{0}" position="{1} -300" {3}>
          <BoxCollider size="110 110 1"/>
          <GameISpy_Item actionId="{0}" item="#{0}-pic" {2} {4}/>
          <object name="{0}-pic" picture="things/gem" position="40 40"/>
        </object>)",
                       name, x, fields, object, contains(fields, "actionTrigger") ? "" : TAKE);
}

class GameISpyTest : public LevelTest {
protected:
    void playWith(std::string_view items, const std::string& objects, std::string_view fields = ON_GROUND) {
        play("scene-01", fmt::format(R"(<GameISpy progress="#PROGRESS" helpPointerTemplate="@HELP-POINTER"
                                                  avatars="#FOX; #RACCOON" avatarsIndicators="#BUTTON-0; #BUTTON-1"
                                                  items="{}" {}/>{}{})",
                                     items, fields, STAGE, objects));
        // Subscribes after play, and again for every new game. The events aren't emptied here, so
        // a test that plays twice and counts them has to clear them itself.
        spy().onActionEvent.subscribe(game(), [this](const std::string& id, GameISpy::ActionEventType type) {
            // The type serves as index, so the four suffixes must keep the order of the enum: 0
            // adds nothing, 2 adds "taken".
            events.push_back(id + std::array{"", " tapped", " taken", " complete"}[static_cast<int>(type)]);
        });
    }

    static GameISpy& spy() { return game<GameISpy>(); }
    static Avatar& fox() { return *spy().avatars[0]; }
    static Avatar& raccoon() { return *spy().avatars[1]; }
    static int count() { return spy().progress->GetCount(); }
    static GameISpy_Reactor& asker() { return *find("ASKER")->get<GameISpy_Reactor>(); }
    static std::string spoken() {
        const Ref<AudioSource> voice = find("ASKER")->get<AudioSource>();
        return voice && voice->isPlaying() ? voice->clip()->name : "";
    }

    void tap(std::string_view name) { finger.tap(*find(name)); }
    static void runUntilAllStand() {
        // A failure leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(runUntil([] { return !fox().IsBusy() && !raccoon().IsBusy(); }));
    }
    void visit(std::string_view name) {
        tap(name);
        runUntilAllStand();
    }
    /// Taps an item, and runs until the character shrugs.
    bool isRefused(std::string_view name, const Avatar& avatar) {
        tap(name);
        // The 4 seconds include the walk. Without a shrug they pass in full, and the answer is
        // false.
        const bool shrugged = runUntil([&] { return avatar.animator->state() == "shrug"; }, 4);
        runUntilAllStand();
        return shrugged;
    }
    static void pauseAndGoOn() {
        click(inInterface("pause"));
        answer(*MenuPause::Instance(), "cancel");
        runFrames();
    }

    std::vector<std::string> events;
};

TEST_F(GameISpyTest, IsWonByTakingAThingAndGivingItWhereItBelongs) {
    // The gem has no tag and the chest has, so the total is 1 and taking the gem leaves the count
    // at 0.
    playWith("#gem; #chest",
             item("gem", -400, R"(actionSound="effects/right")", "") +
                 item("chest", 0, R"(actionTrigger="give" actionType="Give" requiredActionIds="gem"
                                     hideOnTaken="false" lookAtRight="false")"));
    EXPECT_THAT(fox().object().position(), IsNear(-200, FLOOR));
    EXPECT_EQ(spy().progress->maxCount, 1);
    // A thing to be given works the other way round: its picture is hidden until the character has
    // put it there.
    EXPECT_FALSE(find("chest-pic")->active());
    EXPECT_TRUE(isRefused("chest", fox()));

    tap("gem");
    ASSERT_TRUE(runUntil([] { return fox().itemPlace->childCount() == 1; }));
    EXPECT_FALSE(find("gem")->child("gem-pic")->active());
    EXPECT_TRUE(find("gem")->active()) << "or its sound would be cut off";
    runFor(2);
    EXPECT_FALSE(find("gem")->active());
    EXPECT_EQ(count(), 0);

    visit("chest");
    EXPECT_TRUE(fox().flipped());
    EXPECT_EQ(fox().itemPlace->childCount(), 0);
    EXPECT_TRUE(find("chest-pic")->active());
    EXPECT_EQ(count(), 1);
    // The first tap on the chest was refused but is reported all the same, and taking and
    // completing are separate events.
    EXPECT_THAT(events, ElementsAre("chest tapped", "gem tapped", "gem taken", "gem complete", "chest tapped",
                                    "chest taken", "chest complete"));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameISpyTest, OnlyAnAllowedCharacterWithinReachActs) {
    playWith("#gem; #far", item("gem", 0, R"(avatarIndexes="1")") + item("far", -350));
    EXPECT_TRUE(find("mark-0")->active() && !find("mark-1")->active());
    EXPECT_TRUE(isRefused("gem", fox()));
    // The thing at -350 lies 50 from the point at -400, which is out of reach: the fox walks there
    // and neither takes it nor shrugs.
    EXPECT_FALSE(isRefused("far", fox()));
    EXPECT_THAT(fox().object().position(), IsNear(-400, FLOOR));
    EXPECT_EQ(count(), 0);

    tap("BUTTON-1");
    EXPECT_TRUE(!find("mark-0")->active() && find("mark-1")->active());
    visit("gem");
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(result(), UNDECIDED);
}

TEST_F(GameISpyTest, AnItemCountsOnceForTwoCharacters) {
    // At 0 they act side by side; at -400 the raccoon comes too late.
    for (const float x : {0, -400}) {
        events.clear();
        // The coin keeps the game open after the gem. With the gem at 0 both have 200 to go and
        // arrive together; at -400 the fox has 200 and the raccoon 600.
        playWith("#gem; #coin", item("gem", x) + item("coin", 400));
        tap("gem");
        tap("BUTTON-1");
        visit("gem");
        EXPECT_THAT(raccoon().object().position(), IsNear(x, FLOOR));
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(std::ranges::count(events, "gem taken"), 1);
        // Acting together, the raccoon gets the gem into its hand as well, though it is taken and
        // counted once.
        EXPECT_EQ(raccoon().itemPlace->childCount(), x == 0 ? 1 : 0);
        EXPECT_EQ(result(), UNDECIDED);
    }
}

TEST_F(GameISpyTest, ATapOnTheGroundSendsACharacterWhoHasNothingToDo) {
    // Once with a touchArea and once without, where a tap on empty space must do the same.
    for (const char* ground : {ON_GROUND, ""}) {
        playWith("#gem; #coin", item("gem", -400) + item("coin", 400, R"(requiredActionIds="gem")"), ground);
        runFor(1);
        EXPECT_THAT(fox().object().position(), IsNear(-200, FLOOR)) << "the start panel is no ground";
        EXPECT_TRUE(isRefused("coin", fox()));
        finger.tap({30, 50});
        runUntilAllStand();
        EXPECT_THAT(fox().object().position(), IsNear(0, FLOOR));

        tap("gem");
        // Comes while the fox is on the way to the gem. It must be ignored, or the walk would be
        // broken off and the count stay at 0.
        finger.tap({300, 50});
        runUntilAllStand();
        EXPECT_EQ(count(), 1);
    }
}

TEST_F(GameISpyTest, TheReactorGivesItsTasksInTheOrderOfTheItems) {
    playWith("#gem; #coin", item("gem", 0) + item("coin", -400, "", R"(tag="ITEM" active="false")") + ASKER,
             "");
    // The first task is due between 0.9 and 1.5 seconds after the start. It is the gem's, which
    // the game lists first and the reactor second.
    runFor(0.9);
    EXPECT_EQ(spoken(), "");
    runFor(0.6);
    EXPECT_EQ(spoken(), "sounds/txt_action_lamp");
    EXPECT_EQ(textOf(game().object(), "TASK"), RecordLocalization::getStringLoc("txt_action_lamp").ru);
    EXPECT_EQ(asker().textCloud->state(), "show");

    ASSERT_TRUE(runUntil([] { return spoken().empty(); }));
    tap("ASKER");
    EXPECT_EQ(spoken(), "sounds/txt_action_lamp");

    tap("gem");
    ASSERT_TRUE(runUntil([] { return count() == 1; }));
    EXPECT_EQ(spoken(), "effects/right");
    EXPECT_EQ(asker().textCloud->state(), "hide");
    // Completing the gem's task enables the coin, but not yet at the moment the gem is taken; half
    // a second after the fox has stopped it can be tapped.
    EXPECT_FALSE(find("coin")->active());
    runUntilAllStand();
    EXPECT_EQ(asker().animator->state(), "cheer");

    runFor(0.5);
    tap("coin");
    runFor(0.6);
    EXPECT_EQ(spoken(), "sounds/txt_action_light");
    EXPECT_EQ(textOf(game().object(), "TASK"), RecordLocalization::getStringLoc("txt_action_light").ru);
    EXPECT_EQ(result(), won(3));
    EXPECT_FALSE(find("CLOUD")->active());
}

TEST_F(GameISpyTest, ATapOnTheReactorRepeatsTheTaskItGaveLast) {
    playWith("#gem; #coin", item("gem", 0) + item("coin", -400, R"(requiredActionIds="gem")") + ASKER);
    const auto tapTheAskerInSilence = [this] {
        // Waits for silence first, so that what is heard afterwards comes from the tap.
        EXPECT_TRUE(runUntil([] { return spoken().empty(); }));
        tap("ASKER");
        return spoken();
    };
    ASSERT_TRUE(runUntil([] { return !spoken().empty(); }, 2));
    EXPECT_TRUE(isRefused("coin", fox()));
    EXPECT_EQ(tapTheAskerInSilence(), "sounds/txt_action_lamp") << "not the task of a thing that is locked";

    visit("gem");
    runFor(1.1);
    EXPECT_EQ(spoken(), "sounds/txt_action_light");
    EXPECT_EQ(tapTheAskerInSilence(), "sounds/txt_action_light") << "not the task of a thing that is done";
    EXPECT_EQ(textOf(game().object(), "TASK"), RecordLocalization::getStringLoc("txt_action_light").ru);
}

TEST_F(GameISpyTest, APauseAbandonsAWalkButNotAnActionWhoseItemIsTaken) {
    playWith("#gem; #coin", item("gem", 400) + item("coin", 0) + ASKER);
    tap("gem");
    runFor(0.5);
    // During the walk nothing is taken yet, so the pause drops the action: the fox stays left of 0
    // and the gem uncounted.
    pauseAndGoOn();
    runFor(4);
    EXPECT_LT(fox().object().position().x, 0);
    EXPECT_EQ(count(), 0);

    tap("gem");
    ASSERT_TRUE(runUntil([] { return count() == 1; }));
    // The count rises when the item is taken, before the action is complete. A pause in between
    // must not lose the completion, or the next task wouldn't be given.
    pauseAndGoOn();
    runFor(1.1);
    EXPECT_EQ(spoken(), "sounds/txt_action_light");
    pauseAndGoOn();
    // The second pause mustn't report the same completion again.
    EXPECT_EQ(std::ranges::count(events, "gem complete"), 1);

    tap("coin");
    ASSERT_TRUE(runUntil([] { return count() == 2; }));
    pauseAndGoOn();
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameISpyTest, AnObjectOffersTheFirstOfItsActionsThatIsUnlocked) {
    const std::string door = R"(
        <object name="door" position="0 -300">
          <BoxCollider size="110 110 1"/>
          <GameISpy_Item actionId="smash" actionTrigger="take" requiredActionIds="open"/>
          <GameISpy_Item actionId="open" actionTrigger="give" requiredActionIds="gem" hideOnTaken="false"/>
        </object>)";
    playWith("#gem; #door; #coin", item("gem", -400) + door + item("coin", 400));
    visit("door");
    visit("gem");
    events.clear();
    visit("door");
    // The tap is reported under the first action listed, while the one carried out is the first
    // whose requirement is met. Here smash still waits for open, and open has its gem.
    EXPECT_THAT(events, ElementsAre("smash tapped", "open taken", "open complete"));
}

TEST_F(GameISpyTest, ThePointerShowsWhatCanBeDoneAfterAQuietWhile) {
    playWith("#coin; #gem", item("coin", 400, R"(requiredActionIds="gem")") + item("gem", 0),
             R"(pointFirstItem="true" helpDelay="5")");
    const Ref<Object> pointer = find("HELP-POINTER");
    EXPECT_TRUE(pointer->active());
    // The coin comes first in the list but is locked, so the gem is shown. Its picture is 40 right
    // of and above the item at 0.
    EXPECT_THAT(pointer->position(), IsNear(40, FLOOR + 40, -1));
    EXPECT_EQ(spy().pointedItem(), spy().items[1]);

    visit("gem");
    // The delay of 5 seconds counts from about the end of the visit: no pointer at 4.9, one at
    // 5.1, now for the coin at 400 + 40.
    runFor(4.9);
    EXPECT_FALSE(pointer->active() || spy().pointedItem());
    runFor(0.2);
    EXPECT_TRUE(pointer->active());
    EXPECT_THAT(pointer->position(), IsNear(440, FLOOR + 40, -1));
}

TEST_F(GameISpyTest, TheCameraFollowsTheSelectedCharacterWithinTheScene) {
    const std::string scenery = R"(
        <object name="EYE" position="0 0 -500"><FollowTo/></object>
        <object name="MAP"><ObjectDrag/></object>)";
    playWith("#gem", item("gem", -400) + scenery,
             R"(cameraFolower="#EYE" touchArea="#MAP" gameRange="-612 -400 1512 800")");
    // The scene runs from -612 to 900. A view 1024 wide keeps its middle between -612 + 512 = -100
    // and 900 - 512 = 388, so the fox at -200 is followed only up to -100.
    EXPECT_THAT(find("EYE")->position(), IsNear(-100, 0));
    // The same limits as a rectangle: 388 + 100 = 488 wide and 800 - 768 = 32 high, starting at
    // -16.
    EXPECT_EQ(find("MAP")->get<ObjectDrag>()->dragRect, (Rect{-100, -16, 488, 32}));

    tap("BUTTON-1");
    runFor(1);
    EXPECT_THAT(find("EYE")->position(), IsNear(200, 0));
    tap("gem");
    tap("BUTTON-0");
    tap("BUTTON-1");
    runFor(0.5);
    EXPECT_THAT(find("EYE")->position(), IsNear(-100, 0)) << "a busy character doesn't take the camera";
}

TEST_F(GameISpyTest, TheLevelsShowAndSpeakEveryTaskLine) {
    std::vector<std::string> asked;
    for (const char* level : {"scene-03", "scene-07", "scene-09", "scene-23"}) {
        play(level);
        GameISpy_Reactor& reactor = *game().object().getBelow<GameISpy_Reactor>();
        for (int i = 0; i < std::ssize(reactor.reactions); ++i) {
            const ActionReaction& task = reactor.reactions[i];
            SCOPED_TRACE(task.taskLocalKey);
            reactor.OutActionTask(i);
            // The reactions must be listed in the order of the game's actions, so that an index
            // means the same task to both.
            EXPECT_EQ(reactor.GetGameActionIndex(task), i);
            EXPECT_NE(textOf(game().object(), "TASK"), task.taskLocalKey);
            EXPECT_EQ(reactor.object().get<AudioSource>()->clip()->name, "sounds/" + task.taskLocalKey);
            asked.push_back(task.taskLocalKey);
        }
    }
    // The other direction: a story line that none of these levels asks for fails here, so a new
    // line needs its level in the list above.
    for (const StoryLine& line : readStoryLines("tasks")) EXPECT_THAT(asked, Contains(line.id));
}

TEST_F(GameISpyTest, AFingerOnTheAskerInEachLevelHearsTheTaskAgain) {
    // The corners of the least that a child's finger needs.
    constexpr float HALF_REACH = 104 / 2.0f;
    // Where the asker is only a face in the cloud, it is tapped there.
    const struct {
        const char* level;
        const char* firstTask;
        bool inTheCloud;
    } levels[] = {{"scene-01", "sounds/scene01-ask-first", false},
                  {"scene-03", "sounds/txt_action_lamp", false},
                  {"scene-07", "sounds/txt_action_can-2", false},
                  {"scene-09", "sounds/txt_action_can-1-take", false},
                  {"scene-23", "sounds/txt_action_23_light", true}};
    for (const auto& [level, firstTask, inTheCloud] : levels) {
        for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2000, 900)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", level, width, height));
            screen().fitInto(width, height);
            play(level);
            const Object& asker = game().object().getBelow<GameISpy_Reactor>()->object();
            // The fixture's helper of that name looks for an object called ASKER; here the reactor
            // is found by its type, whatever its object is called.
            const auto spoken = [&asker] {
                const Ref<AudioSource> voice = asker.get<AudioSource>();
                return voice && voice->isPlaying() ? voice->clip()->name : "";
            };
            ASSERT_TRUE(runUntil([&] { return spoken() == firstTask; }, 2));
            const Vec3 middle = asker.toWorld(asker.get<BoxCollider>()->center());
            if (inTheCloud) {
                const Vec2 face = find("asker")->xy();
                EXPECT_THAT(toScreen(middle), IsWithin(1, face.x, face.y));
            }
            // The corners lie 104 / 2 = 52 from the middle each way. All four must hit, so the
            // collider has to cover the full square at both screen sizes.
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                ASSERT_TRUE(runUntil([&] { return spoken().empty(); }));
                finger.tap(Vec2(middle) + corner * HALF_REACH);
                EXPECT_EQ(spoken(), firstTask) << "at " << corner.x << ", " << corner.y;
            }
            EXPECT_FALSE(spy().selectedAvatar()->IsBusy()) << "the asker is not the ground";
        }
    }
}

TEST_F(GameISpyTest, TheCharacterWhoWinsTheLevelKeepsDancing) {
    playWith("#gem", item("gem", 0), R"(onWinMessage="WIN")");
    visit("gem");
    // The half second gives a following state the chance to replace the dance, which must not
    // happen.
    runFor(0.5);
    EXPECT_EQ(fox().animator->state(), "dance");
}

TEST_F(GameISpyTest, NamesWhatTheSceneLacks) {
    play("scene-01", R"(<GameISpy pointFirstItem="true"/>)");
    finger.tap({0, 0});
    // Demands exactly these two errors in this order, so the tap into the bare scene mustn't add
    // another.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("progress"), HasSubstr("helpPointerTemplate")));
}

}  // namespace
