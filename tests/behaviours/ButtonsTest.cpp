/*
 * Loads buttons from XML, presses them with a simulated finger or sets their state by call or
 * message, and compares the children, pictures, captions and colliders that result. The fixture's
 * constructor registers the templates first, because a button looks them up by state name when it
 * builds its child. Messages sent by the behaviours gather in a shared list, so a test can also
 * tell a silent change from an announced one.
 */
#include "behaviours/Buttons.h"
#include "platform/physics/Collider.h"
#include "sprites/ObjectText.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonsTest : public BehaviourTest {
protected:
    // The picture num-9 belongs to no button state here, so seeing it means that no state has been
    // applied yet.
    static constexpr const char* SPRITE =
        R"(<SpriteTextureMap2D material="interface" pictureName="num-9.png"/>)";

    ButtonsTest() {
        for (const char* name : {"off", "on", "loud"}) {
            provide(fmt::format("templates/{}.xml", name), fmt::format(R"(<object name="{}"/>)", name));
        }
    }

    // Anything but exactly one child gives "?", so a leftover placeholder or an old template
    // beside the new one fails the comparison too.
    std::string shown() const { return thing->childCount() == 1 ? thing->child(0)->name : "?"; }
    std::string picture() const { return thing->get<SpriteTextureMap2D>()->getPictureName(); }
};

TEST_F(ButtonsTest, TapsGoRoundTheTemplates) {
    const auto button = place<ObjectButton>(R"(stateNames="off; on; loud")", R"(position="50 20")",
                                            R"(<object name="placeholder"/>)");
    for (const std::string state : {"off", "on", "loud", "off", "on"}) {
        EXPECT_EQ(shown(), state);
        // With three states the boolean is false for the first one only: both "on" and "loud" read
        // as true.
        EXPECT_EQ(button->GetState(), state != "off");
        finger.tap(*thing);
    }
    const Ref<Object> loud = thing->child(0);
    EXPECT_THAT(loud->position(), IsNear(50, 20));
    // The fifth tap left "loud", which already counts as true, so this call must keep that child;
    // the reference would turn empty if it were rebuilt.
    button->SetState(true);
    EXPECT_TRUE(loud);
    button->SetState(false);
    EXPECT_EQ(shown(), "off");
}

TEST_F(ButtonsTest, ASubclassSeesTheResultOfATapEvenWithoutATemplate) {
    struct Switch final : ObjectButton {
        std::vector<bool> seen;
        void onTap() override { seen.push_back(GetState()); }
    };
    thing = load(R"(<object><BoxCollider size="100 100 1"/></object>)");
    Switch& button = thing->add<Switch>();
    // No template exists for "no-such", yet the state still advances: the first tap reports true
    // with no child, the second wraps round to false.
    button.stateNames = {"off", "no-such"};
    finger.tap(*thing);
    EXPECT_EQ(thing->childCount(), 0);
    finger.tap(*thing);
    EXPECT_THAT(button.seen, ElementsAre(true, false));
}

TEST_F(ButtonsTest, ATextButtonShowsAStateThatWasSetBeforeItsStart) {
    thing = build(fmt::format(R"(
        <object><BoxCollider size="100 100 1"/>{}
          <ObjectButtonText buttonOn="num-1.png" buttonOff="num-0.png" typeOn="ORANGE" typeOff="BLACK"/>
          <object name="txt"><ObjectText/></object>
        </object>)",
                              SPRITE));
    const Ref<ObjectText> caption = thing->getBelow<ObjectText>();
    thing->get<ObjectButtonText>()->SetState(true);
    runFrames();
    EXPECT_EQ(picture(), "num-1.png");
    EXPECT_EQ(caption->fontType, FONT::FontType::ORANGE);
    finger.tap(*thing);
    EXPECT_EQ(picture(), "num-0.png");
    EXPECT_EQ(caption->fontType, FONT::FontType::BLACK);
}

TEST_F(ButtonsTest, ASpriteButtonIsSetByMessagesNamedAfterItsOwn) {
    const auto button =
        place<ObjectButtonSprite>(R"(onTapMessage="M" stateNames="num-0.png; num-1.png")", "", SPRITE);
    // "MM-ON" merely ends in "M-ON"; the name must match as a whole.
    send("MM-ON");
    EXPECT_EQ(picture(), "num-9.png");
    send("M-ON");
    EXPECT_EQ(picture(), "num-1.png");
    // Being set by a message sends nothing back; the button's own message goes out on a tap.
    EXPECT_THAT(messages, IsEmpty());
    finger.tap(*thing);
    EXPECT_EQ(picture(), "num-0.png");
    EXPECT_THAT(messages, ElementsAre("M"));
    finger.tap(*thing);
    EXPECT_TRUE(button->isPressed());
    send("M-OFF");
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonsTest, ABlockerSwitchesItsOwnAndItsChildrensColliders) {
    place<ObjectBlocker>(
        R"(blockOnAwake="true" blockOnTap="true" messageToBlock="SHUT" messageToUnblock="OPEN" onTapMessage="TAP")",
        "", R"(<object position="300 0"><BoxCollider/><object><BoxCollider/></object></object><object/>)");
    const auto switches = [&] {
        std::vector<bool> enabled;
        for (const auto& collider : thing->getAllBelow<Collider>()) enabled.push_back(collider->enabled());
        return enabled;
    };
    // The list reads own, child, grandchild: blocking reaches one level down and leaves the
    // grandchild's collider on.
    EXPECT_THAT(switches(), ElementsAre(false, false, true));
    send("OPEN");
    EXPECT_THAT(switches(), ElementsAre(true, true, true));
    send("SHUT");
    finger.tap(*thing);
    EXPECT_THAT(messages, IsEmpty());
    send("OPEN");
    // The first tap sends TAP and blocks the object again, so the second finds no collider and
    // adds no message.
    finger.tap(*thing);
    finger.tap(*thing);
    EXPECT_THAT(messages, ElementsAre("TAP"));
}

}  // namespace
