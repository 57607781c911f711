/*
 * Checks how sprites turn atlas frames into meshes, and what builds on them: full-screen sprites,
 * grid animations and numbers made of digit pictures. The fixture provides a small atlas of its
 * own, so that sizes, offsets and rotation are known exactly. The tests make sprites through
 * `ResourceManager` or scene XML and then read the corners and texture coordinates of the mesh,
 * where corner 0 is the bottom left, 1 the top left and 2 the top right.
 */
#include "core/PUBLIC.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "sprites/ResourceManager.h"
#include "sprites/Sprite2D.h"
#include "sprites/SpriteNumber2D.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpriteTest : public GameTest {
protected:
    /// An atlas over the digits' texture, whose frame "trimmed" is off centre and whose frame "turned" is
    /// rotated.
    SpriteTest() {
        // The frames need a real texture below them, because `texel` multiplies by its size. The
        // rectangle of the damaged frame breaks off in the middle, and the other frames have to
        // load beside it without a logged error.
        provide("textures/sheet.png", *content().read("textures/interface.png"));
        provide("materials/sheet.xml", R"(<material texture="sheet"/>)");
        provide("textures/sheet.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
            <key>trimmed.png</key><dict>
                <key>spriteOffset</key><string>{10, 0}</string>
                <key>spriteSize</key><string>{100,50}</string>
            </dict>
            <key>turned.png</key><dict>
                <key>spriteSize</key><string>{20,40}</string>
                <key>textureRect</key><string>{{8,4},{40,20}}</string>
                <key>textureRotated</key><true/>
            </dict>
            <key>damaged.png</key><dict><key>textureRect</key><string>{{1,</string></dict>
        </dict></dict></plist>)");
    }

    static const std::vector<Vertex>& corners(const Object& sprite) {
        return sprite.get<MeshRenderer>()->mesh.vertices;
    }

    /// Counted from the top left, as in the atlas.
    static Vec2 texel(const Object& sprite, int corner) {
        const Vec2 uv = corners(sprite).at(corner).uv;
        // Texture coordinates count y from the bottom, so it is turned over before it is scaled to
        // texels.
        return Vec2(uv.x, 1 - uv.y) * sprite.get<MeshRenderer>()->material->texture->size();
    }

    /// The digits from left to right.
    static std::string digitsOf(Object& number) {
        std::string shown;
        for (const auto& digit : number.getAllBelow<SpriteTextureMap2D>()) {
            // Each name is followed by a space, so the expected strings end in one too.
            shown += fmt::format("{} ", digit->pictureName);
        }
        return shown;
    }
};

TEST_F(SpriteTest, ATrimmedFrameKeepsItsPlaceAtAnySize) {
    Object& sprite = ResourceManager::createSprite("sheet", "trimmed");
    // The frame is 100 wide and its centre is 10 to the right, so it reaches from -50 + 10 = -40
    // to 50 + 10 = 60. At double size the offset doubles as well, which gives -80 and 120.
    EXPECT_THAT(corners(sprite)[0].position, IsNear(-40, -25));
    EXPECT_THAT(corners(sprite)[2].position, IsNear(60, 25));
    sprite.get<SpriteTextureMap2D>()->setSize({200, 100});
    runFrames();
    EXPECT_THAT(corners(sprite)[0].position, IsNear(-80, -50));
    EXPECT_THAT(corners(sprite)[2].position, IsNear(120, 50));
}

TEST_F(SpriteTest, ACloneShowsARotatedFrameUprightAndLeavesTheOriginalAlone) {
    Object& original = ResourceManager::createSprite("materials/sheet", "trimmed");
    Object& copy = original.clone();
    copy.get<SpriteTextureMap2D>()->setPictureName("turned.png");
    EXPECT_THAT(corners(copy)[0].position, IsNear(-10, -20));
    // The frame lies on its side in the atlas: the bottom left corner of the sprite is the top
    // left of the rectangle, and the sprite's height of 40 runs along the rectangle's width, from
    // 8 to 48.
    EXPECT_THAT(texel(copy, 0), IsNear(8, 4));
    EXPECT_THAT(texel(copy, 1), IsNear(48, 4));
    // The two must not share a mesh, or the new picture of the copy would show here as well.
    EXPECT_THAT(corners(original)[0].position, IsNear(-40, -25));
}

TEST_F(SpriteTest, AHiddenSpriteCanBeMeasuredAndFadedBeforeItIsShown) {
    const Ref<Object> sprite = load(
        R"(<object active="false"><SpriteTextureMap2D material="sheet" pictureName="turned.png"/></object>)");
    // The object has been inactive since it was built, so its size must be known without its ever
    // being shown, and the alpha set now must outlast the activation.
    EXPECT_THAT(PUBLIC::getSpriteSize(sprite), IsNear(20, 40));
    ObjBase::SetAlpha(sprite, 0.25f);
    sprite->setActive(true);
    EXPECT_EQ(sprite->get<SpriteTextureMap2D>()->getAlpha(), 0.25f);
}

TEST_F(SpriteTest, WhatIsMissingIsReportedOnceAndShownWhenItTurnsUp) {
    ResourceManager::createSprite("sheet", "heart");
    Object& sprite = ResourceManager::createSprite("sheet", "heart");
    ResourceManager::createSprite("nowhere", "heart");
    ResourceManager::createSprite("nowhere", "heart");
    runFrames(3);
    // Two sprites lack the picture and two lack the material, but each name is reported once. The
    // material comes first, although the sprites without a picture were made earlier.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("heart.png")));
    EXPECT_EQ(sprite.get<MeshRenderer>()->localBounds().size(), Vec3(0));

    // The `ui` material has the missing picture. The sprite has to find it by itself on the next
    // frame, without being given its name again.
    sprite.get<MeshRenderer>()->material = ResourceManager::getMaterial("ui");
    runFrames();
    EXPECT_GT(sprite.get<MeshRenderer>()->localBounds().size().x, 50);
}

TEST_F(SpriteTest, AFullScreenSpriteFollowsTheWindow) {
    for (const char* kind : {"Sprite2D", R"(SpriteTextureMap2D pictureName="turned.png")"}) {
        // The second pass needs this, because the first leaves the window 1400 wide. The corner
        // expected below is half of 1400 by 768.
        screen().width = 1024;
        const Ref<Object> sprite =
            load(fmt::format(R"(<object><{} material="sheet"/><Sprite2DFullScreen/></object>)", kind));
        screen().width = 1400;
        runFrames();
        EXPECT_THAT(corners(*sprite)[2].position, IsNear(700, 384));
    }
}

TEST_F(SpriteTest, AGridAnimationGoesRowByRow) {
    const Ref<Object> sprite = load(R"(<object>
        <Sprite2D material="sheet" size="100 100" textureCoords="0 0 0.1 0.1"/>
        <AnimationCaders cadersNumber="8"/>
    </object>)");
    // By now the animation has reached a cell in a lower row. A tenth of a second later the eight
    // cells have run out and it is back at the first, in the top left of the texture.
    runFor(0.75);
    EXPECT_THAT(texel(*sprite, 1), IsNear(204, 102));
    runFor(0.1);
    EXPECT_THAT(texel(*sprite, 1), IsNear(0, 0));
}

TEST_F(SpriteTest, ANumberGrowsAndShrinksAroundItsObject) {
    SpriteNumber2D& number = ResourceManager::createSpriteNumber2D(7, "num-");
    number.object().setXY({100, 0});
    number.setValue(405);
    EXPECT_EQ(digitsOf(number.object()), "num-4.png num-0.png num-5.png ");
    const auto digits = number.object().getAllBelow<SpriteTextureMap2D>();
    EXPECT_LT(digits[0]->object().xy().x, 70);
    // The outer digits are equally far from the object's x of 100, so their places add up to 200.
    EXPECT_NEAR(digits[0]->object().xy().x + digits[2]->object().xy().x, 200, 0.01);

    number.setValue(10);
    EXPECT_EQ(digitsOf(number.object()), "num-1.png num-0.png ");
    // Zero still has one digit, and a new prefix changes the picture of a digit that is already
    // shown.
    number.setValue(0);
    number.setPrefixName("numBrown-");
    EXPECT_EQ(digitsOf(number.object()), "numBrown-0.png ");
}

}  // namespace
