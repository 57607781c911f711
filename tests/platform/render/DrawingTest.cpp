/*
 * Checks what the renderer puts on the screen by building small scenes from markup, drawing them
 * and comparing single pixels. The fixture provides a camera at z -500 that looks along +z and an
 * atlas of four coloured quarters, so that a pixel's colour tells which part of a picture landed
 * there. Pixels of a shot are counted from the middle of the screen with y upwards, and until a
 * test changes the camera, one unit covers one pixel.
 */
#include <fmt/core.h>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGroup.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

// The corner is the upper left one, as rows run downwards here. The rectangle must lie within the
// bitmap, since nothing is clipped.
void fill(Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size, Pixel color) {
    for (int y = 0; y < size.y; ++y) std::fill_n(&bitmap.at(corner.x, corner.y + y), size.x, color);
}

std::string frame(const char* name, const char* region, const char* size, const char* offset = "0,0",
                  bool rotated = false) {
    // Doubled braces in the pattern become single ones, but those in the arguments are copied as
    // they are. The bool is written as true or false, which are the names of the property list's
    // own elements.
    return fmt::format(R"(<key>{}.png</key><dict>
        <key>textureRect</key><string>{}</string> <key>spriteSize</key><string>{}</string>
        <key>spriteOffset</key><string>{}</string> <key>textureRotated</key><{}/>
        <key>spriteSourceSize</key><string>{{80,80}}</string></dict>)",
                       name, region, size, offset, rotated);
}

class DrawingTest : public EngineTest {
protected:
    /// The picture "test/flag" has red and green above, and blue and white below.
    DrawingTest() {
        Bitmap atlas(80, 80, RED);
        fill(atlas, {40, 0}, {40, 40}, GREEN);
        fill(atlas, {0, 40}, {40, 40}, BLUE);
        fill(atlas, {40, 40}, {40, 40}, WHITE);
        // "turned" takes the upper half of the atlas, 80 wide and 40 high, and stands it upright
        // as 40 by 80, with the green end on top. The offset of 20 moves it to the right half of
        // its 80 by 80 frame, whose left half stays clear.
        provideAtlas("test", atlas,
                     frame("flag", "{{0,0},{80,80}}", "{80,80}") +
                         frame("turned", "{{0,0},{80,40}}", "{40,80}", "{20,0}", true));
    }

    void provideAtlas(const std::string& name, const Bitmap& bitmap, const std::string& frames) {
        provide("textures/" + name + ".png", bitmap.toPng());
        provide("textures/" + name + ".plist",
                "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }

    Ref<Object> show(const std::string& objects) { return load("<object>" + objects + "</object>"); }

    Ref<Camera> camera =
        build(R"(<object tag="MainCamera" position="0 0 -500"><Camera/></object>)")->get<Camera>();
};

TEST_F(DrawingTest, DrawsBackToFrontAndInTreeOrderAtEqualDepth) {
    // The turned parent puts its child at x -20 instead of 20, so blue covers -70 to 30, over
    // green, which comes before it in the tree. The last object would fill the middle of the
    // screen if it were drawn.
    const auto world = show(R"(
        <object name="near" position="0 0 -1" color="#ff0000"><SpriteRenderer size="20 20"/></object>
        <object name="first" color="#00ff00"><SpriteRenderer size="200 200"/></object>
        <object rotation="0 180 0">
          <object position="20 0" color="#0000ff"><SpriteRenderer size="100 100"/></object>
        </object>
        <object position="0 0 -600"><SpriteRenderer size="900 900"/></object>)");
    const Screenshot shot;
    EXPECT_THAT(shot.at(0, 0), Shows(RED));
    EXPECT_THAT(shot.at(0, 30), Shows(BLUE));
    EXPECT_THAT(shot.at(0, 80), Shows(GREEN));
    EXPECT_THAT(shot.at(0, 200), Shows(BLACK)) << "what lies behind the camera is not drawn";

    world->find("near")->get<Renderer>()->setEnabled(false);
    EXPECT_THAT(Screenshot().at(0, 0), Shows(BLUE));
    // Taken out of its parent, the green object comes after the whole of world in the tree and is
    // drawn over the blue one.
    world->find("first")->setParent(nullptr);
    EXPECT_THAT(Screenshot().at(0, 0), Shows(GREEN));
    scene().find("first")->destroy();
    EXPECT_THAT(Screenshot().at(0, 80), Shows(BLACK));
}

TEST_F(DrawingTest, PlacesMirroredStretchedTrimmedAndRotatedPictures) {
    show(R"(
        <object picture="test/flag" position="0 200"/>
        <object picture="test/flag" position="200 0" rotation="0 180 0"/>
        <object picture="test/turned"/>
        <object position="-200 0"><SpriteRenderer picture="test/turned" size="160 40"/></object>)");
    const Screenshot shot;
    // The last object stretches an 80 by 80 frame to 160 by 40. The picture's right half therefore
    // covers x -200 to -120 and y -20 to 20, while the clear left half keeps its room, which is
    // why -210 is black.
    const std::tuple<int, int, Pixel> expected[] = {
        {-40, 239, RED},   {39, 239, GREEN},  {-40, 160, BLUE},  {-41, 200, BLACK},  // to the pixel
        {180, 20, GREEN},  {220, -20, BLUE},                                         // mirrored
        {20, 20, GREEN},   {20, -20, RED},    {-20, 0, BLACK},                       // rotated and trimmed
        {-130, 10, GREEN}, {-130, 25, BLACK}, {-210, 10, BLACK},                     // and stretched
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(shot.at(x, y), Shows(color)) << x << ", " << y;
}

TEST_F(DrawingTest, LeavingOutTheClearPartsOfALargePictureChangesNoPixel) {
    Bitmap atlas(600, 600);
    fill(atlas, {64, 96}, {200, 32}, RED);
    fill(atlas, {400, 300}, {200, 300}, GREEN);
    provideAtlas("large", atlas, frame("layer", "{{10,20},{512,512}}", "{512,512}", "{5,-7}"));
    show(R"(<object picture="large/layer" position="0.5 0.5" scale="-1 1"/>)");

    // What is clear is known only after the first drawing.
    const Bitmap whole = graphics().screenshot();
    const Bitmap cut = graphics().screenshot();
    EXPECT_GT(std::ranges::count(cut.pixels, RED), 0);
    EXPECT_TRUE(std::ranges::equal(whole.pixels, cut.pixels,
                                   [](Pixel a, Pixel b) { return a == b || Shows(a).Matches(b); }));
}

TEST_F(DrawingTest, AFinePatternDrawnSmallBecomesEven) {
    Bitmap stripes(64, 64, BLACK);
    // One column in four is white, so the mean is 255 / 4, about 64. Drawn 7 pixels wide, the
    // picture would show black or white columns if single texels were picked.
    for (int x = 0; x < 64; x += 4) fill(stripes, {x, 0}, {1, 64}, WHITE);
    provideAtlas("fine", stripes, frame("stripes", "{{0,0},{64,64}}", "{64,64}"));
    show(R"(<object picture="fine/stripes" scale="0.11"/>)");
    const Screenshot shot;
    for (int x = -2; x <= 2; ++x) EXPECT_THAT(shot.at(x, 0), Shows({64, 64, 64}));
}

TEST_F(DrawingTest, BlendsByAlphaWithoutDarkFringes) {
    Bitmap halfClear(2, 1);
    halfClear.at(0, 0) = WHITE;
    camera->background = {1, 1, 1, 1};
    const auto world = show(R"(<object picture="test/flag" alpha="0.5" position="0 200"/>)");
    auto& edge = world->add<SpriteRenderer>();
    // This sprite's middle lies between an opaque white texel and a clear one. If the colour faded
    // to black along with the alpha and was then multiplied by it again, half-way would give 0.5 *
    // 0.5 + 0.5 = 0.75 of white, a grey fringe on the white background.
    edge.picture = Picture::of(Texture::fromBitmap(halfClear));
    edge.size = {100, 100};

    const Screenshot shot;
    EXPECT_THAT(shot.at(-20, 220), Shows({255, 128, 128}));
    EXPECT_THAT(shot.at(0, 0), Shows(WHITE));
}

TEST_F(DrawingTest, CutoffShowsInFullWhatReachesEachRenderersOwnValue) {
    Bitmap ramp(256, 1);
    // The quad is 256 wide, so the alpha at x is x + 128. A cutoff of 0.02 is 5.1 of 255 and lies
    // between the 2 at -126 and the 8 at -120; 0.75 is 191.25, between the 188 at 60 and the 196
    // at 68.
    for (int x = 0; x < 256; ++x) ramp.at(x, 0) = {40, 200, 90, static_cast<uint8_t>(x)};
    provide("textures/ramp.png", ramp.toPng());
    provide("materials/ramp.xml", R"(<material texture="ramp" surface="Cutoff"/>)");
    const auto low = show(R"(<MeshRenderer material="ramp" shape="Quad" size="256 20" cutoff="0.02"/>)");
    low->clone({0, 100, 0}, NO_ROTATION).get<Renderer>()->cutoff = 0.75f;

    const Screenshot shot;
    EXPECT_THAT(shot.at(-126, 0), Shows(BLACK));
    EXPECT_THAT(shot.at(-120, 0), Shows({40, 200, 90}));
    EXPECT_THAT(shot.at(60, 100), Shows(BLACK));
    EXPECT_THAT(shot.at(68, 100), Shows({40, 200, 90}));
    EXPECT_EQ(graphics().drawCalls(), 1);
}

TEST_F(DrawingTest, InPerspectiveOpaqueShapesHideWhatIsBehindThem) {
    camera->orthographic = false;
    show(R"(
        <object position="0 0 100"><MeshRenderer shape="Sphere" size="100 100 100" color="#ff0000"/></object>
        <object position="0 0 200" color="#0000ff"><SpriteRenderer size="300 100"/></object>
        <object position="0 0 400"><MeshRenderer shape="Box" size="600 150 100" color="#00ff00"/></object>
        <object position="0 -200"><MeshRenderer shape="Plane" size="2000 0 2000" picture="test/flag" tiles="10 10"/></object>)");
    const Screenshot shot;
    const auto seen = [&](Vec3 world) {
        const Vec2 point = toScreen(world) - screen().size() / 2.0f;
        return shot.at(roundToInt(point.x), roundToInt(point.y));
    };
    EXPECT_THAT(seen({45, 0, 100}), Shows(RED));
    EXPECT_THAT(seen({55, 0, 100}), Shows(BLUE));
    EXPECT_THAT(seen({155, 0, 200}), Shows(GREEN));
    // A tile is 2000 / 10 = 200 wide, counted from -1000. At x 50 and z 50 that is 5.25 tiles both
    // ways, the lower left quarter of a picture; 350 and 150 give 6.75 and 5.75, the upper right
    // one.
    EXPECT_THAT(seen({50, -200, 50}), Shows(BLUE));
    EXPECT_THAT(seen({350, -200, 150}), Shows(GREEN));
}

TEST_F(DrawingTest, SkyTurnsWithTheCameraButDoesNotMove) {
    provide("materials/sky.xml", R"(<material picture="test/flag" repeat="4"/>)");
    graphics().sky = loadAsset<Material>("sky");
    camera->orthographic = false;
    camera->nearClip = 10;
    camera->object().setPosition({5000, 300, 0});
    EXPECT_THAT(Screenshot().at(-100, 100), Shows(RED));
    EXPECT_THAT(Screenshot().at(100, -100), Shows(WHITE));
    // Four repeats around make a tile 90 degrees wide, so turning by 45 moves the view on by half
    // a picture, from red to green.
    camera->object().rotate(Y_AXIS, 45);
    EXPECT_THAT(Screenshot().at(-100, 100), Shows(GREEN));
}

TEST_F(DrawingTest, GroupIsDrawnInTreeOrderAtItsOwnDepthAndOrder) {
    const auto group = show(R"(<DrawGroup/>
        <object position="0 0 -50"><SpriteRenderer size="400 100" color="#ff0000"/></object>
        <object position="0 0 50"><SpriteRenderer size="100 100" color="#00ff00"/></object>)");
    show(R"(<object position="150 0 -10"><SpriteRenderer size="100 100" color="#0000ff"/></object>)");
    // Green is farther away than red but later in the tree, and inside a group that counts. To the
    // outside, the group stands at its own z of 0, so blue at -10 covers even the red part at -50.
    EXPECT_THAT(Screenshot().at(0, 0), Shows(GREEN));
    EXPECT_THAT(Screenshot().at(150, 0), Shows(BLUE));
    group->get<DrawGroup>()->order = 1;
    EXPECT_THAT(Screenshot().at(150, 0), Shows(RED));
}

TEST_F(DrawingTest, MeshFadesAwayWithItsDistance) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->object().setPosition({0, 100, 0});
    show(R"(<MeshRenderer shape="Plane" size="2000 0 2000" tiles="1 20" fadeRange="200 400"/>)");
    // With a field of view of 90 degrees, ground 100 below the eye appears 384 * 100 / distance
    // rows under the middle, 384 being half the screen's height. A distance of 300 gives row -128
    // and is half-way through the fade from 200 to 400.
    const auto groundAt = [](int distance) { return Screenshot().at(0, -384 * 100 / distance); };
    EXPECT_THAT(groundAt(150), Shows(WHITE));
    EXPECT_NEAR(groundAt(300).r, 128, 5);
    EXPECT_THAT(groundAt(500), Shows(BLACK));
}

TEST_F(DrawingTest, SpritesOfOneAtlasAreOneDrawCallAndWhatIsOutOfViewIsNone) {
    const auto sprite = show(R"(<object picture="test/flag"/>)")->child(0);
    for (int i = 1; i < 1000; ++i) {
        sprite->clone({i - 500, 200, i}, NO_ROTATION).get<Renderer>()->setAlpha(static_cast<float>(i) / 1000);
    }
    show(R"(<object position="600 0 500"><SpriteRenderer size="100 100"/></object>)");
    graphics().draw();
    EXPECT_EQ(graphics().drawCalls(), 1);

    // More vertices than one draw call can index
    for (int i = 0; i < 16'000; ++i) sprite->clone({0, -200, 1}, NO_ROTATION).setLocalScale(Vec3(0.01f));
    EXPECT_THAT(Screenshot().at(-20, 20), Shows(RED));
    EXPECT_EQ(graphics().drawCalls(), 2);
}

TEST_F(DrawingTest, OverlayIsDrawnInScreenPixelsAndClippedAlsoBetweenBars) {
    screen().width = 400;
    screen().height = 300;
    screen().barHeight = 50;
    const auto world = show(R"(<MeshRenderer shape="Quad" size="5000 5000" color="#0000ff"/>)");
    graphics().onDrawOverlay.subscribe(*world, [](DrawList& list) {
        // Overlay coordinates include the bars, so (200, 150) is the middle of the shot. The clip
        // ends the red at the left, right and bottom; at the top the quad itself ends first, at
        // 200, which is 50 above the middle.
        list.setClip(Rect{200, 150, 50, 100});
        list.add(makeQuad({0, 0, 400, 200}), {.color = {1, 0, 0, 1}});
    });
    const Screenshot shot;
    EXPECT_THAT(shot.at(0, 0), Shows(RED));
    EXPECT_THAT(shot.at(49, 49), Shows(RED));
    for (const auto& [x, y] : {std::pair(-1, 0), {0, -1}, {50, 0}, {0, 50}})
        EXPECT_THAT(shot.at(x, y), Shows(BLUE));
}

TEST_F(DrawingTest, TexturesFollowEditsAndAreUnloadedWhenUnused) {
    const auto texture = Texture::fromBitmap(Bitmap(8, 8, RED));
    const auto world = show(R"(<object name="flag" picture="test/flag" position="200 0"/>)");
    world->add<SpriteRenderer>().picture = Picture::of(texture);
    EXPECT_THAT(Screenshot().at(0, 0), Shows(RED));
    texture->edit() = Bitmap(4, 4, GREEN);
    world->find("flag")->setActive(false);
    EXPECT_THAT(Screenshot().at(0, 0), Shows(GREEN));

    EXPECT_GT(graphics().textureBytes(), 80 * 80 * sizeof(Pixel));
    // While the flag is hidden nothing shows a picture of the atlas, so its 25,600 bytes go and
    // just the 4 by 4 texture, 64 bytes, stays. Showing the flag again brings the atlas back.
    content().unloadUnused();
    graphics().draw();
    EXPECT_EQ(graphics().textureBytes(), 4 * 4 * sizeof(Pixel));
    world->find("flag")->setActive(true);
    EXPECT_THAT(Screenshot().at(220, 20), Shows(GREEN));
}

TEST_F(DrawingTest, MissingPicturesAreReportedWithoutDrawing) {
    provide("materials/bare.xml", R"(<material texture="nowhere"/>)");
    provide("textures/text.png", "no picture");
    EXPECT_THROW(show(R"(<object picture="test/nothing"/>)"), ContentError);
    EXPECT_THROW(findAsset<Material>("bare"), ContentError);
    EXPECT_THROW(findAsset<Texture>("text"), ContentError);
}

TEST_F(DrawingTest, CameraConvertsBetweenScreenAndWorld) {
    screen().width = 1280;
    screen().height = 384;
    // The view is 768 units high, so at 384 pixels one pixel is 2 units: x 740 is 100 right of the
    // middle and gives 200. The third number is the depth in front of the camera, -500 + 20.
    EXPECT_THAT(camera->screenToWorld({740, 0, 20}), IsNear(200, -384, -480));

    camera->object().setRotation(fromEuler({20, 70, 5}));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 world{300, -80, -350};
        const Vec3 point = camera->worldToScreen(world);
        EXPECT_THAT(camera->screenToWorld(point), IsNear(world.x, world.y, world.z));
        const Ray ray = camera->screenRay(point);
        EXPECT_THAT(ray.at(distance(ray.origin, world)), IsNear(world.x, world.y, world.z));
    }
}

TEST_F(DrawingTest, MainCameraIsTheOldestRunningOneWithTheTag) {
    build("<object><Camera/></object>");
    const auto second = build(R"(<object tag="MainCamera"><Camera/></object>)");
    // The fixture's camera is older than both built here. The first of those has no tag, so it
    // doesn't count even when it is the last one running.
    EXPECT_EQ(Camera::main(), camera);
    camera->object().destroy();
    EXPECT_EQ(Camera::main(), second->get<Camera>());
    second->setActive(false);
    EXPECT_FALSE(Camera::main());
}

TEST(BitmapTest, KeepsItsPixelsThroughAPngAndRefusesDamagedOnes) {
    Bitmap noise(33, 17);
    Random random(1);
    for (Pixel& pixel : noise.pixels) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) *channel = random.below(0, 256);
    }
    const std::string png = noise.toPng();
    EXPECT_EQ(Bitmap::fromPng(png).value().pixels, noise.pixels);

    // The cuts leave nothing, a piece that ends just past the signature, one that ends within the
    // header chunk, and one that ends within the pixels.
    for (const size_t length : {0, 10, 24, 200})
        EXPECT_FALSE(Bitmap::fromPng(png.substr(0, length))) << length;
    EXPECT_FALSE(Bitmap::fromPng(Bitmap(Bitmap::LONGEST_SIDE + 1, 1).toPng()));
}

}  // namespace
