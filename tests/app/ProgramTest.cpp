/*
 * Starts the built program through a shell, inside a temporary home with a content folder of its
 * own, and judges it by its exit code and its output. A test may first damage that content, empty
 * the display setting or ask for a signal, and then runs the program once or more.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "app/Wiring.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

/// Runs a copy of the real program, beside content of its own.
class ProgramTest : public testing::Test {
protected:
    struct Run {
        int exitCode = -1;  ///< -1 when a signal ended it
        std::string output;
    };

    ProgramTest() {
        create_directories(home.path() / "bin");
        // The program is expected in the same folder as this test's own executable, to which the
        // link leads.
        copy(std::filesystem::read_symlink("/proc/self/exe").replace_filename("plimboki"),
             home.path() / "bin");
        create_directories(firstScene.parent_path());
        replaceFile(firstScene, "<scene/>");
    }

    /// Sends `signal`, if any, once the verbose log says that the window is open.
    Run run(std::string_view options, int signal = 0) const {
        // Graphics drivers leak when they are unloaded.
        const std::string command = fmt::format(
            "cd '{}'; echo $$; exec env -i HOME=\"$PWD\" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "
            "{} "
            "timeout -s KILL 60 bin/plimboki {} 2>&1",
            home.path().string(), display, options);
        // The shell prints its process id and then becomes env and timeout by exec, so the first
        // line read names the process to signal, and timeout passes the signal on to the program.
        // KILL ends a program that still runs after 60 seconds.
        std::FILE* pipe = popen(command.c_str(), "r");
        char line[1024];
        const pid_t process = std::stoi(std::fgets(line, sizeof line, pipe));
        Run result;
        while (std::fgets(line, sizeof line, pipe)) {
            result.output += line;
            if (signal != 0 && contains(line, "the window is open")) kill(process, signal);
        }
        const int status = pclose(pipe);
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        return result;
    }

    void expectRefusal(std::string_view options, const std::string& reason) const {
        const Run refused = run(options);
        EXPECT_EQ(refused.exitCode, 1) << options;
        // The output must be one line with its line feed, which split turns into the text and an
        // empty string.
        EXPECT_THAT(split(refused.output, '\n'), testing::ElementsAre(HasSubstr(reason), "")) << options;
    }

    TemporaryFolder home;
    // Built from home, so it must be declared after it.
    const std::filesystem::path firstScene = home.path() / fmt::format("content/scenes/{}.xml", FIRST_SCENE);
    std::string display = "SDL_VIDEODRIVER=offscreen";
};

TEST_F(ProgramTest, RefusesWrongOptionsInOneLine) {
    const std::pair<const char*, const char*> mistakes[]{
        {"--colour", "--colour"},         {"--size", "--size"},
        {"--size 800", "1024x768"},       {"--size 800xwide", "1024x768"},
        {"--size 0x0", "1024x768"},       {"--store corner", "google"},
        {"--server file:///etc", "http"}, {"--data bin/plimboki", "data folder"},
        {"--data /proc", "data folder"}};
    for (const auto& [options, reason] : mistakes) expectRefusal(options, reason);
}

TEST_F(ProgramTest, NeedsADisplayToPlayButNotToHelp) {
    // The command starts from an empty environment, so nothing else names a display either.
    display = "";
    expectRefusal("", "no display");
    const Run help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--size WxH"));
}

TEST_F(ProgramTest, NamesDamagedOrMissingContent) {
    replaceFile(firstScene, "<scene>\n<object position='left'/></scene>");
    expectRefusal("", fmt::format("{}.xml:2", FIRST_SCENE));
    remove(firstScene);
    expectRefusal("", "no such scene");
    remove_all(home.path() / "content");
    expectRefusal("", "content is missing");
}

TEST_F(ProgramTest, MakesItsDataFolderAndEndsInGoodOrderOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const Run ended = run("--verbose --size 400x400 --data saves/first", signal);
        EXPECT_EQ(ended.exitCode, 0) << ended.output;
        // Of the 400x400 asked for, the log must show 400x300, which is four to three.
        EXPECT_THAT(ended.output, HasSubstr("400x300"));
    }
    // The relative path counts from home, because the command changes to it first.
    EXPECT_TRUE(is_directory(home.path() / "saves/first"));
}

}  // namespace
