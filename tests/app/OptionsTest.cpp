/*
 * Parses a sample command line and checks that its values reach the settings, the screen and the
 * web client.
 */
#include "app/Options.h"

#include "app/CommandLine.h"
#include "platform/device/Screen.h"
#include "platform/net/Web.h"
#include "support/EngineTest.h"

namespace {

using OptionsTest = EngineTest;

TEST_F(OptionsTest, ReachTheEngine) {
    // As in main, the first entry is the program's name.
    const char* arguments[]{"plimboki", "--ads", "--size", "1280x720", "--server=http://localhost:8080"};
    Options options;
    CommandLine commandLine("plimboki", "");
    options.addTo(commandLine);
    ASSERT_TRUE(commandLine.parse(std::size(arguments), arguments));
    options.apply();

    EXPECT_TRUE(settings().adsMode);
    EXPECT_THAT(screen().size(), IsNear(1280, 720));
    EXPECT_EQ(web().server, "http://localhost:8080");
}

}  // namespace
