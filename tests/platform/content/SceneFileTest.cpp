/*
 * Checks how objects, components and references come out of XML. The Sample component has a field
 * of each kind the tests need and notes in onCreate() what it could see at that moment, which
 * exposes the order of loading. The tests provide or build XML and follow references through
 * nested objects, templates and clones. The rest cover error messages with their lines, scenes
 * that finish loading in a later frame, and names that point outside the content.
 */
#include "platform/content/Fields.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };

// The order matters to a test below, which expects "Calm, Cross" in the message for an unknown
// mood.
EnumNames<Mood> enumNames(Mood) {
    return {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}};
}

// An item of a list that itself holds a reference, so references must be resolved inside lists as
// well.
struct Stop {
    Ref<Object> place;
    float pause = 1;

    void describe(Fields& fields) {
        fields.add("place", place);
        fields.add("pause", pause);
    }
};

class Sample final : public Component {
public:
    int count = 0;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Vec2> points;
    std::optional<std::vector<int>> extras;
    std::vector<Stop> stops;
    Ref<Sample> partner;
    Operations onPoke;

    // These three are not in describe(), so files cannot set them and a clone does not receive
    // them.
    std::function<void()> callback;
    // Stays -1 until onCreate() has run with a partner set.
    int partnerCountAtCreation = -1;
    std::string sceneAtCreation;

    void describe(Fields& fields) override {
        fields.add("count", count);
        fields.add("mood", mood);
        fields.add("tint", tint);
        fields.add("points", points);
        fields.add("extras", extras);
        fields.add("stops", stops);
        fields.add("partner", partner);
        fields.add("onPoke", onPoke);
        // Makes "Add" callable from a file, as in onPoke="#half.Add(5)". It changes the count of
        // the component that was described.
        fields.operation<int>("Add", [this](int more) { count += more; });
    }

private:
    void onCreate() override {
        // The partner's count is its default 0 here if its fields were not set before this step.
        if (partner) partnerCountAtCreation = partner->count;
        sceneAtCreation = content().sceneName();
    }
};

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() {
        // The type must be registered before any XML that names Sample is built.
        content().types.add<Sample>();
        // The two samples refer to each other, and poking the outer one adds 5 to the count of the
        // inner one.
        provide("templates/PAIR.xml", R"xml(
            <object name="PAIR" position="0 0 9">
              <Sample count="1" mood="Cross" partner="#half" onPoke="#half.Add(5)"/>
              <object name="half"><Sample count="2" partner="#PAIR"/></object>
            </object>)xml");
    }
};

TEST_F(SceneFileTest, FieldsAndReferencesAreSetBeforeAnyCreationStep) {
    // "first" refers forward to an object further down, and to an inactive one, so references can
    // be resolved only once the whole tree has been read.
    const Ref<Object> root = build(R"(
        <object>
          <object name="first">
            <Sample partner="#later" tint="#ff000080" points="1 2; 3 4" extras="" enabled="false">
              <stops><item place="#later/inner"/><item place="#" pause="0.5"/></stops>
            </Sample>
          </object>
          <object name="later" active="false"><Sample count="7"/><object name="inner"/></object>
        </object>)");
    const Ref<Sample> sample = root->find("first")->get<Sample>();

    EXPECT_EQ(sample->partnerCountAtCreation, 7);
    // The last two digits are the opacity: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(sample->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_THAT(sample->points, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
    // An empty attribute gives an empty list, which differs from the unset value that a missing
    // attribute leaves.
    EXPECT_EQ(sample->extras, std::vector<int>());
    EXPECT_EQ(sample->stops.at(0).place, root->find("inner"));
    EXPECT_EQ(sample->stops.at(1).pause, 0.5f);
    EXPECT_FALSE(sample->running());
}

TEST_F(SceneFileTest, EachPlacedTemplateHasItsOwnReferencesAndOverrides) {
    const Ref<Object> root = build(R"(
        <object>
          <object name="left" template="PAIR"/>
          <object name="right" template="PAIR" position="5 5">
            <Sample count="10"/>
            <change object="half"><Sample count="20"/></change>
          </object>
        </object>)");
    const Ref<Sample> right = root->child("right")->get<Sample>();

    // The override gives the right half 20 and the poke adds 5, which makes 25. The left half
    // keeps the template's 2.
    right->onPoke();
    EXPECT_EQ(right->count, 10);
    // An override changes just the fields it names, so the mood still comes from the template.
    EXPECT_EQ(right->mood, Mood::Cross);
    EXPECT_EQ(right->partner->count, 25);
    EXPECT_EQ(right->partner->partner, right);
    // Two numbers replace x and y; z stays at the template's 9.
    EXPECT_THAT(right->object().position(), IsNear(5, 5, 9));
    EXPECT_EQ(root->child("left")->get<Sample>()->partner->count, 2);
}

TEST_F(SceneFileTest, ACloneRefersToItsOwnCopiesAndHasNoCallbacks) {
    const Ref<Object> root = build(R"(
        <object name="outside">
          <object template="PAIR"><Sample><stops><item place="#half"/><item place="#outside"/></stops></Sample></object>
        </object>)");
    const Ref<Sample> original = root->child(0)->get<Sample>();
    original->callback = [] {};

    Object& clone = original->object().clone();
    const Ref<Sample> copy = clone.get<Sample>();
    // The poke must reach the cloned half, 2 + 5 = 7, and leave the original half at 2.
    copy->onPoke();

    // The clone's references were already set when its own creation step ran.
    EXPECT_EQ(copy->partnerCountAtCreation, 2);
    EXPECT_EQ(copy->partner->count, 7);
    EXPECT_EQ(original->partner->count, 2);
    // A reference into the cloned tree is moved to the copy; one that leads out of it keeps its
    // target.
    EXPECT_EQ(copy->stops.at(0).place, clone.child("half"));
    EXPECT_EQ(copy->stops.at(1).place, root);
    EXPECT_FALSE(copy->callback);
}

TEST_F(SceneFileTest, ATemplateThatIsReferredToStaysOutOfTheSceneUntilItIsCloned) {
    const Ref<Sample> prototype =
        build(R"(<object><Sample partner="@PAIR"/></object>)")->get<Sample>()->partner;
    EXPECT_FALSE(scene().find("PAIR"));
    // The referred template exists as an object, yet its creation step has not run.
    EXPECT_EQ(prototype->partnerCountAtCreation, -1);

    prototype->object().clone();
    EXPECT_EQ(scene().find("PAIR")->get<Sample>()->partnerCountAtCreation, 2);
}

TEST_F(SceneFileTest, MistakesNameTheirLineAndLeaveNothingBehind) {
    provide("templates/LOOP.xml", "\n<object template='LOOP'/>");
    const std::pair<std::string, std::string> cases[] = {
        {"<Simple/>", "found \"Simple\""},
        {"<Sample cuont='1'/>", "no field \"cuont\""},
        {"<Sample count='1.5'/>", "count: expected a whole number"},
        {"<Sample mood='Sad'/>", "expected one of Calm, Cross"},
        {"<Sample points='1 2; 3'/>", "expected 2 numbers"},
        {"<Sample partner='#nobody'/>", "found \"#nobody\""},
        {"<Sample partner='#top/plain'/>", "an object with a Sample"},
        {"<Sample onPoke='#.Subtract(1)'/>", "expected an operation"},
        {"<Sample onPoke='#.Add(x)'/>", "expected a whole number"},
        {"<object position='1 nan'/>", "position: expected 2 to 3 numbers"},
        {"<object template='NONE'/>", "the name of a template"},
        {"<object template='LOOP'/>", "holds itself"},
        {"<object template='PAIR'><change object='third'/></object>", "a descendant"},
        {"<object name=unquoted/>", "well-formed"},
    };
    for (const auto& [line, expected] : cases) {
        const std::string xml = "<object name='top'><object name='plain'/>\n" + line + "\n</object>";
        EXPECT_THAT([&] { build(xml); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(".xml:2: "), HasSubstr(expected))));
        // The object "top" was already open when the mistake was met, and must not stay in the
        // scene.
        EXPECT_EQ(scene().top().childCount(), 0);
    }
}

TEST_F(SceneFileTest, AScenesLoadEndsInALaterFrame) {
    provide("scenes/cave.xml", "<scene><object name='bat'><Sample/></object></scene>");
    const Ref<Object> before = Object::create("before");

    const auto added = content().loadScene("cave");
    // The request returns before anything is loaded; the frame that follows does the work.
    EXPECT_FALSE(added->done || scene().find("bat"));
    runFrames();
    // Without a mode the scene is added, so the earlier object survives.
    EXPECT_TRUE(added->done && before);
    EXPECT_EQ(scene().find("bat")->get<Sample>()->sceneAtCreation, "cave");

    content().loadScene("cave", SceneLoad::Mode::Single);
    runFrames();
    // Single removes both "before" and the first bat, which leaves the new bat alone.
    EXPECT_EQ(scene().top().childCount(), 1);
}

TEST_F(SceneFileTest, ADamagedSceneEndsTheProgramWithOneLine) {
    provide("scenes/torn.xml", "<scene>\n<object>");
    // The call does not throw. The damage shows in the frame that loads the scene, as a logged
    // error and an exit code other than 0.
    content().loadScene("torn");
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("scenes/torn.xml:2:")));
    EXPECT_NE(engine().exitCode(), 0);
}

TEST_F(SceneFileTest, NoNameLeadsOutOfTheContent) {
    // Shows that has() finds a file that is there, so the refusals below mean something.
    EXPECT_TRUE(content().has("templates/PAIR.xml"));
    EXPECT_FALSE(content().has("templates/../../../CMakeLists.txt"));
    // This file exists on Unix systems, so false comes from the name and not from a missing file.
    EXPECT_FALSE(content().has("/etc/passwd"));
}

}  // namespace
