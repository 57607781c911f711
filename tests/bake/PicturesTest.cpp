/*
 * Bakes small SVG pictures and atlas lists into textures, then reads back the pixels and the
 * property list to check trimming, borders, colours and glyph measures. The lookup of a pixel gets
 * the place of its frame from the property list, so it needs both baked files.
 */
#include <fmt/format.h>
#include <png.h>
#include <pugixml.hpp>

#include "BakeFixture.h"
#include "bake/Glyphs.h"

using testing::IsEmpty;

namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

std::string svg(int width, int height, const std::string& body) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>{}</svg>", width,
                       height, body);
}

/// Fills 10 x 10 with a gradient of one colour, always under the same id.
std::string gradientSquare(const std::string& colour) {
    // One stop makes a flat colour. With the same id in two pictures, one would take the other's
    // gradient if ids were mixed up when a picture is placed in another.
    return "<linearGradient id='g'><stop stop-color='" + colour +
           "'/></linearGradient><rect width='10' height='10' fill='url(#g)'/>";
}

}  // namespace

class PicturesTest : public BakeFixture {
protected:
    /// One value of a frame's entry in the baked property list.
    std::string entry(const std::string& atlas, const std::string& frame, const std::string& key) {
        const pugi::xml_document list =
            parseXml(readFile(paths.baked / "textures" / (atlas + ".plist")), atlas);
        // In a property list a value is the element after its key. The first step finds the
        // frame's dictionary, the second the value in it. A missing frame or key gives an empty
        // text, which the check for the hidden picture relies on.
        const std::string query = fmt::format(
            "/plist/dict/dict/key[.='{}.png']/following-sibling::*[1]/key[.='{}']/following-sibling::*[1]",
            frame, key);
        return list.select_node(query.c_str()).node().text().get();
    }

    /// A pixel of the baked texture, counted from the top left of a frame's region.
    Pixel pixel(const std::string& atlas, const std::string& frame, int x, int y) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&png, (paths.baked / "textures" / (atlas + ".png")).c_str());
        // The format must be set between the two calls: the first fills in the size and the file's
        // own format, the second converts to the format found here and frees the reader.
        png.format = PNG_FORMAT_RGBA;
        Image texture(static_cast<int>(png.width), static_cast<int>(png.height));
        png_image_finish_read(&png, nullptr, &texture.at(0, 0), 0, nullptr);
        int left = 0, top = 0;
        EXPECT_EQ(std::sscanf(entry(atlas, frame, "textureRect").c_str(), "{{%d,%d}", &left, &top), 2)
            << frame;
        return texture.at(left + x, top + y);
    }
};

TEST_F(PicturesTest, TrimsAroundThePivotAndLeavesNoFringes) {
    write("art/a/spot.svg",
          svg(100, 60, "<rect x='70' y='10' width='21' height='10' fill='#f00' opacity='.5'/>"));
    write("art/a/wall.svg", svg(10, 10, gradientSquare("#00f")));
    write("art/a/_hidden.svg", svg(10, 10, ""));
    ASSERT_THAT(bake(paths).failures, IsEmpty());

    EXPECT_EQ(readFile(paths.baked / "materials/a.xml"), "<material texture=\"a\"/>\n");
    // The rectangle covers 70 to 91 by 10 to 20, and a border of one pixel on each side makes it
    // 23 by 12. Its middle (80.5, 15) lies 30.5 to the right of and 15 above the picture's middle
    // (50, 30).
    EXPECT_EQ(entry("a", "spot", "spriteSize"), "{23,12}");
    EXPECT_EQ(entry("a", "spot", "spriteOffset"), "{30.5,15}");
    EXPECT_EQ(entry("a", "spot", "spriteSourceSize"), "{100,60}");
    EXPECT_EQ(entry("a", "_hidden", "spriteSize"), "");
    EXPECT_EQ(pixel("a", "spot", 1, 1), (Pixel{255, 0, 0, 128}));
    // The border is transparent but stays red, so that filtering at the edge does not mix in
    // black.
    EXPECT_EQ(pixel("a", "spot", 0, 0), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(pixel("a", "spot", 22, 11), (Pixel{255, 0, 0, 0}));
    // The wall fills its picture from 0 to 9, so -1 and 10 lie outside its region and must repeat
    // its colour.
    EXPECT_EQ(pixel("a", "wall", -1, -1), blue);
    EXPECT_EQ(pixel("a", "wall", 10, 10), blue);
}

TEST_F(PicturesTest, PlacedPicturesStaySharpAndKeepTheirOwnColours) {
    write("art/b/_square.svg", svg(10, 10, gradientSquare("#00f")));
    write("art/a/all.svg", svg(200, 200, gradientSquare("#f00") + R"svg(<g fill="#0f0" stroke="#0f0">
        <image href="icon:flag" y="100" width="100" height="100"/>
        <image href="art:b/_square" transform="translate(100)" width="100" height="100"/></g>)svg"));
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    EXPECT_EQ(pixel("a", "all", 5, 5), red);
    EXPECT_EQ(pixel("a", "all", 49, 150), red);
    // The icon is 2 wide and drawn 100 wide, so its inner edge falls exactly between 49 and 50.
    // Its right half has no fill of its own and must stay black, not take the green of the group
    // around it.
    EXPECT_EQ(pixel("a", "all", 50, 150), black);
    EXPECT_EQ(pixel("a", "all", 199, 99), blue);

    write("art/b/_square.svg", svg(10, 10, gradientSquare("#000")));
    // A change in a placed picture must also renew the atlas that places it.
    EXPECT_EQ(bake(paths).made, 1);
    EXPECT_EQ(pixel("a", "all", 199, 99), black);
}

TEST_F(PicturesTest, AnAtlasListsPropsCopiesAndTiles) {
    write("art/a/atlas.xml", R"(<atlas>
        <tiles name="tile" of="a/small" columns="2" rows="2"/>
        <copy name="small" of="a/flag" scale="0.5"/>
        <prop name="flag" icon="flag-mirrored" size="80"/></atlas>)");
    // The entries refer forward: the tiles need small, and small needs flag. The sizes go 80, 40,
    // 20. Tiles count row by row, so tile-2 is the top right, red in the mirrored flag, and tile-3
    // the bottom left, which is black.
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    EXPECT_EQ(entry("a", "flag", "spriteSize"), "{80,80}");
    EXPECT_EQ(entry("a", "small", "spriteSize"), "{40,40}");
    EXPECT_EQ(entry("a", "tile-4", "spriteSize"), "{20,20}");
    EXPECT_EQ(pixel("a", "tile-2", 0, 0), red);
    EXPECT_EQ(pixel("a", "tile-3", 19, 19), black);
}

TEST_F(PicturesTest, AMistakeNamesItsSource) {
    expectEachToFail({
        {"art/a/x.svg", svg(9, 9, "<image href='icon:nothing'/>"), "unknown icon \"nothing\""},
        {"art/a/x.svg", svg(9, 9, "<image href='art:a/nothing'/>"), "unknown picture \"a/nothing\""},
        {"art/a/x.svg", svg(9, 9, "<image href='art:a/x'/>"), "places itself"},
        {"art/a/x.svg", svg(9, 9, "\n<g>"), "x.svg:2"},
        {"art/a/x.svg", svg(5000, 9, ""), "larger"},
        {"art/a/x.svg", "<svg/>", "width"},
        {"art/a/atlas.xml", "<atlas><copy name='x' of='a/nothing'/></atlas>", "unknown picture"},
        {"art/a/atlas.xml", "<atlas><prop name='x' icon='flag'/></atlas>", "size"},
    });
    EXPECT_FALSE(exists(paths.baked / "textures/a.png"));
}

TEST(AtlasTest, PacksTightlyAndRefusesWhatDoesNotFit) {
    const Frame backdrop("far", Image(1800, 768), {0, 0, 1800, 768});
    const Image texture = packAtlas(std::vector(3, backdrop)).texture;
    // Less than one percent of the texture may be left over.
    EXPECT_LT(texture.width() * texture.height(), 1.01 * 3 * 1800 * 768);
    EXPECT_THROW(packAtlas(std::vector(11, backdrop)), BakeError);
}

TEST_F(PicturesTest, AllFontsShareTheirMeasuresAndABaseline) {
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    ASSERT_EQ(fontStyles().size(), 8U);
    for (const FontStyle& style : fontStyles()) {
        EXPECT_EQ(readFile(paths.baked / fmt::format("textures/{}.plist", style.atlas)),
                  readFile(paths.baked / "textures/font-base.plist"));
    }
    const auto bottom = [this](const std::string& glyph) {
        double upward = 0, height = 0;
        EXPECT_EQ(std::sscanf(entry("font-base", glyph, "spriteOffset").c_str(), "{0,%lf}", &upward), 1)
            << glyph;
        EXPECT_EQ(std::sscanf(entry("font-base", glyph, "spriteSize").c_str(), "{%*d,%lf}", &height), 1);
        // The offset tells how far the glyph's middle lies above the pivot, so taking off half the
        // height gives its lower edge.
        return upward - height / 2;
    };
    EXPECT_NEAR(bottom("font-1105"), bottom("font-0073"), 2);  // ё and I
    EXPECT_LT(bottom("font-1088"), bottom("font-0073") - 10);  // р
}
