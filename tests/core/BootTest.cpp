/*
 * Boots from the start scene and follows it through the wait for landscape and the loading text to
 * the main scene.
 */
#include "app/types/Types.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "sprites/ObjectText.h"
#include "support/EngineTest.h"

namespace {

using BootTest = EngineTest;

TEST_F(BootTest, WaitsForLandscapeOnAndroidAndThenGivesWayToTheTitle) {
    addGameTypes(content().types);
    provide("scenes/main.xml", R"(<scene><object name="title"/></scene>)");
    device().platform = Device::Platform::Android;
    screen().orientation = Screen::Orientation::Portrait;
    content().loadScene("start");
    // Two seconds in portrait change nothing; the star stays for as long as the screen is not
    // turned.
    runFor(2);
    EXPECT_TRUE(scene().find("star"));
    EXPECT_FALSE(scene().find("txt-percent"));

    screen().orientation = Screen::Orientation::LandscapeRight;
    // The loading text is up within 0.45 seconds of the turn, and 0.15 later the title has
    // replaced START.
    runFor(0.45);
    EXPECT_FALSE(scene().find("star"));
    EXPECT_TRUE(scene().find("txt-percent"));
    EXPECT_EQ(scene().find("txt")->get<ObjectText>()->textRus, "ЗАГРУЗКА...");

    runFor(0.15);
    EXPECT_TRUE(scene().find("title"));
    EXPECT_FALSE(scene().find("START"));
}

}  // namespace
