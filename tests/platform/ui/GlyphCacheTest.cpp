#include <fmt/format.h>

#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typeface.h"
#include "support/EngineTest.h"

namespace {

class GlyphCacheTest : public EngineTest {
protected:
    GlyphCacheTest() {
        screen().width = 2400;
        screen().height = 1600;
    }

    /// A label over the whole screen, drawn once.
    Bitmap show(const std::string& text, float fontSize, float outline = 0) {
        scene().clear();
        load(fmt::format(R"(<object><Canvas/><object><RectTransform anchor="fill"/>
                              <Text verticalAlign="Top" fontSize="{}" outline="{}" outlineColor="#808080" foreign="true"/>
                            </object></object>)",
                         fontSize, outline))
            ->getBelow<Text>()
            ->text = text;
        runFrames();
        return graphics().screenshot();
    }

    /// That many different characters, with a space after each fifty: all that the typeface has, and then
    /// ones that it lacks.
    static std::string distinctCharacters(size_t count) {
        std::u32string characters;
        const auto add = [&](char32_t character) {
            characters += character;
            if (characters.size() % 51 == 50) characters += U' ';
        };
        for (char32_t character = 0x21; character < 0x30000 && characters.size() < count; ++character) {
            if (typeface().has(character)) add(character);
        }
        for (char32_t character = 0x30000; characters.size() < count; ++character) add(character);
        return toUtf8(characters);
    }

    static GlyphCache& glyphs() { return engine().state<GlyphCache>(); }
};

TEST_F(GlyphCacheTest, ALabelOfManyDistinctLettersCostsItsLettersOnce) {
    show(distinctCharacters(8000), 20, 2);
    const size_t rendered = glyphs().renderedCount();
    ASSERT_GT(glyphs().pageCount(), GlyphCache::KEPT_PAGES) << "the label should need more than is kept";
    EXPECT_GT(rendered, 2000u);

    for (int drawing = 0; drawing < 3; ++drawing) {
        runFrames();
        graphics().screenshot();
    }
    EXPECT_EQ(glyphs().renderedCount(), rendered);
}

TEST_F(GlyphCacheTest, LettersStayRightAndMemoryBoundedWhileTextsComeAndGo) {
    const Bitmap greeting = show("Привет, Hello!", 60, 2);
    // Each text needs more pages than are kept, and pushes out the letters before.
    for (const float size : {20, 24, 28, 32}) {
        show(distinctCharacters(3000), size, 2);
        EXPECT_GT(glyphs().pageCount(), GlyphCache::KEPT_PAGES);
        EXPECT_LE(glyphs().pageCount(), GlyphCache::MOST_PAGES);
    }
    EXPECT_TRUE(show("Привет, Hello!", 60, 2).pixels == greeting.pixels);
    // The pages that a drawing leaves unused go at the next.
    graphics().screenshot();
    EXPECT_EQ(glyphs().pageCount(), GlyphCache::KEPT_PAGES);
}

TEST_F(GlyphCacheTest, LettersOutOfSightCostNothing) {
    // Far more lines than the screen has room for: only the first ones are seen.
    show(distinctCharacters(2000), 100);
    EXPECT_LT(glyphs().renderedCount(), 500u);
}

}  // namespace
