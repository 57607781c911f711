/*
 * Checks where the letters of a text land: alignment, wrapping, justification, language, scale and
 * missing glyphs. The fixture replaces the frames of the base font by a few of known width, so
 * that each expected place can be worked out by hand. `set` loads a text at size 90, where these
 * widths count as they are, and `lettersOf` returns the world places of the letter sprites.
 */
#include "core/PUBLIC.h"
#include "sprites/ObjectText.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A font of round measures: at size 90 "Я" is 40 wide and advances 46, and "I" is 20 by 60.
class TextTest : public GameTest {
protected:
    TextTest() {
        std::string frames;
        for (const auto& [character, width] : {std::pair{U'Я', 40}, {U'I', 20}, {U'i', 14}, {U'?', 24}}) {
            // Doubled braces come out of the formatting as single ones, so a width of 40 gives
            // {40,60} for the size and {{0,0},{40,60}} for the rectangle.
            frames += fmt::format(R"(<key>{0}</key><dict>
                <key>spriteSize</key><string>{{{1},60}}</string>
                <key>textureRect</key><string>{{{{0,0}},{{{1},60}}}}</string></dict>)",
                                  FONT::getPicName(character), width);
        }
        provide("textures/font-base.plist",
                R"(<plist version="1.0"><dict><key>frames</key><dict>)" + frames + "</dict></dict></plist>");
    }

    static std::vector<Vec2> lettersOf(Ref<Object> text) {
        std::vector<Vec2> places;
        for (const auto& letter : text->getAllBelow<SpriteTextureMap2D>())
            places.push_back(letter->object().xy());
        return places;
    }

    std::vector<Vec2> set(std::string_view fields) {
        return lettersOf(load(fmt::format(R"(<object><ObjectText size="90" {}/></object>)", fields)));
    }
};

TEST_F(TextTest, LinesAreAlignedAndAnEmptyOneTakesNoHeight) {
    EXPECT_THAT(set(R"(textRus="ЯЯ")"), ElementsAre(IsNear(-23, 0), IsNear(23, 0)));
    // A letter stands in the middle of its advance, at 46 / 2 = 23. A space adds 20, so the next
    // letter is 66 further on.
    EXPECT_THAT(set(R"(textRus="Я Я" align="LEFT")"), ElementsAre(IsNear(23, 0), IsNear(89, 0)));
    // The two backslashes make an empty line, yet the step down is 83, the same as for one line
    // break.
    EXPECT_THAT(set(R"(textRus="Я\\Я" align="RIGHT")"), ElementsAre(IsNear(-23, 0), IsNear(-23, -83)));
    EXPECT_THAT(set(R"(textRus="Я\Я" valign="MIDDLE")"), ElementsAre(IsNear(0, 41.5), IsNear(0, -41.5)));
    EXPECT_THAT(set(R"(textRus="Я\Я" valign="BOTTOM")"), ElementsAre(IsNear(0, 83), IsNear(0, 0)));
}

TEST_F(TextTest, WrappedLinesAreJustifiedExceptAShortLastOne) {
    // Three letters and two spaces need 160, so only two letters fit into 150, and the first line
    // is stretched until its last letter ends at 150. The last line keeps its normal space.
    EXPECT_THAT(set(R"(textRus="Я Я Я Я" width="150")"),
                ElementsAre(IsNear(20, 0), IsNear(130, 0), IsNear(20, -96), IsNear(80, -96)));
    // This line is 192 long without stretching, near enough to 200 to be justified although it is
    // the last.
    EXPECT_THAT(set(R"(textRus="ЯЯ ЯЯ" width="200")"),
                ElementsAre(IsNear(20, 0), IsNear(66, 0), IsNear(134, 0), IsNear(180, 0)));
    // A word wider than the text isn't broken. In wrapped text the empty line does count: 2 * 96 =
    // 192.
    EXPECT_THAT(set(R"(textRus="ЯЯ\\Я" width="50")"),
                ElementsAre(IsNear(20, 0), IsNear(66, 0), IsNear(20, -192)));
}

TEST_F(TextTest, FollowsTheLanguageAndItsObjectsScaleEvenFromZero) {
    const Ref<Object> label =
        load(R"(<object position="100 0" scale="0"><ObjectText size="45" text="II" textRus="Я"/></object>)");
    PUBLIC::language() = Language::English;
    runFrames();
    // The letters were laid out while the scale was 0. At size 45 an "I" advances 13, which the
    // scale of 4 makes 52, the distance from 74 to 126.
    label->setLocalScale(Vec3(4));
    EXPECT_THAT(lettersOf(label), ElementsAre(IsNear(74, 0), IsNear(126, 0)));
    EXPECT_EQ(label->clone().childCount(), 1);
}

TEST_F(TextTest, AMissingGlyphIsReportedOnceAndLeavesAGap) {
    // Each missing letter takes 30, so the last one stands at 2 * 30 + 23 = 83.
    EXPECT_THAT(set(R"(textRus="ЖЖЯ" align="LEFT")").back(), IsNear(83, 0));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("picName=font-1046.png")));
}

TEST_F(TextTest, AFontOfTheScenesChoiceHasItsOwnBaseSize) {
    const Ref<Object> label =
        load(R"(<object><ObjectTextMaterial fontMaterial="font-base" size="100" textRus="ЯЯ"/></object>)");
    // The advance is 47 here, while the base size of `ObjectText` would give 46 * 100 / 90, or
    // about 51.
    EXPECT_THAT(lettersOf(label), ElementsAre(IsNear(-23.5, 0), IsNear(23.5, 0)));
}

}  // namespace
