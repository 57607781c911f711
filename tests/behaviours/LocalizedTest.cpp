/*
 * Checks that pictures, children, texts and sounds switch with the global language. The tests
 * change that shared setting, run frames so that the behaviours notice it, and read the result
 * from the neighbouring components.
 */
#include "behaviours/Localized.h"
#include "core/PUBLIC.h"
#include "platform/render/Renderer.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/BehaviourTest.h"

namespace {

using LocalizedTest = BehaviourTest;

TEST_F(LocalizedTest, APictureFollowsTheLanguageWhileItIsShown) {
    place<ObjectLocalized>("", "", R"(<SpriteTextureMap2D material="ui" pictureName="button.png"/>)");
    const auto sprite = thing->get<SpriteTextureMap2D>();
    EXPECT_EQ(sprite->pictureName, "button-ru.png");

    // With the renderer disabled the new language must leave the picture name alone; the change is
    // caught up once the renderer is enabled again.
    thing->get<Renderer>()->setEnabled(false);
    PUBLIC::language() = Language::English;
    runFrames();
    EXPECT_EQ(sprite->pictureName, "button-ru.png");
    thing->get<Renderer>()->setEnabled(true);
    runFrames();
    EXPECT_EQ(sprite->pictureName, "button.png");
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("button.png")))
        << "the atlas has only the other";
}

TEST_F(LocalizedTest, ChildrenAndNamesFollowTheLanguage) {
    place<ObjectLocalizedComplex>("", "",
                                  R"(<ObjectInfo txt_rus="Чайка" txt_eng="Gull" audio_rus="effects/gull"/>
        <object name="sign-ru" active="false"/><object name="sign-en"/><object name="post"/>)");
    const auto info = thing->get<ObjectInfo>();
    for (const bool russian : {true, false}) {
        PUBLIC::language() = russian ? Language::Russian : Language::English;
        runFrames();
        // The signs start in the opposite state to what Russian needs, so the first round already
        // proves a switch.
        EXPECT_EQ(thing->child("sign-ru")->active(), russian);
        EXPECT_EQ(thing->child("sign-en")->active(), !russian);
        // A child whose name has no language ending is off in both languages.
        EXPECT_FALSE(thing->child("post")->active());
        EXPECT_EQ(info->getText(), russian ? "Чайка" : "Gull");
        // There is a Russian sound but no English one, and the missing one must come back as null,
        // not as the Russian sound.
        EXPECT_EQ(info->getAudio() != nullptr, russian);
    }
}

TEST_F(LocalizedTest, TheKindOfAThingIsLoadedAndClonedLikeAnyField) {
    place<ObjectInfo>(R"(type="cup")");
    // The clone is read instead of the original, so the field has to survive both loading and
    // copying.
    const auto copy = thing->clone().get<ObjectInfo>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type, "cup");
}

}  // namespace
