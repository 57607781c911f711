/*
 * Checks what entering a data folder does: it deletes replacements that were cut short, locks out
 * other processes and makes the folder the working one. The fixture gives each test a temporary
 * home in which the data folder does not exist yet. The locking tests fork a second process that
 * talks to the test over two pipes: one tells it to stop, the other reports that it has run and
 * later carries its result.
 */
#include "platform/device/DataFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class DataFolderTest : public testing::Test {
protected:
    // Leaves the data folder before `home` is destroyed, since this body runs ahead of the
    // members' destructors.
    ~DataFolderTest() override { fs::current_path(formerWorkingFolder); }

    TemporaryFolder home;
    const fs::path data = home.path() / "data";
    const fs::path formerWorkingFolder = fs::current_path();
};

TEST_F(DataFolderTest, DeletesOnlyTheReplacementsThatTheEndOfTheProgramCutShort) {
    const std::string cut(REPLACEMENT_SUFFIX);
    fs::create_directories(data / ("folder" + cut));
    for (const std::string& name :
         {std::string("save.xml"), "save.xml" + cut, "icon.png" + cut, "notes" + cut + ".txt",
          std::string("thesis.new"), std::string("save.xml.new")})
        replaceFile(data / name, "cut");
    replaceFile(data / ("folder" + cut) / ("inner" + cut), "cut");
    replaceFile(home.path() / ("outside" + cut), "kept");
    fs::create_symlink(home.path() / ("outside" + cut), data / ("link" + cut));

    enterDataFolder(data);
    // Only `icon.png` with the suffix at its end is gone. A suffix inside a name does not count,
    // and a folder or link that ends in it stays.
    EXPECT_THAT(namesIn(data),
                UnorderedElementsAre("save.xml", "notes" + cut + ".txt", "thesis.new", "save.xml.new",
                                     "folder" + cut, "link" + cut, ".plimboki-lock"));
    EXPECT_THAT(namesIn(data / ("folder" + cut)), UnorderedElementsAre("inner" + cut));
    EXPECT_EQ(readFile(data / ("link" + cut)), "kept");
}

/// Runs `second` in a process of its own until told to stop, and then gives back what it gave back.
class SecondProcess {
public:
    // Returns only after `second` has run once, so the caller can count on its effect.
    explicit SecondProcess(const std::function<int()>& second) {
        int toSecond[2], fromSecond[2];
        if (pipe(toSecond) != 0 || pipe(fromSecond) != 0) throw std::runtime_error("no pipes");
        process = fork();
        if (process == 0) {
            // Lets the loop below poll: without a stop byte the read fails at once and `second`
            // runs again.
            fcntl(toSecond[0], F_SETFL, O_NONBLOCK);
            int result = 0;
            char signal = 0;
            try {
                // Says that it runs once `second` has run.
                for (bool started = false; read(toSecond[0], &signal, 1) != 1; started = true) {
                    result = second();
                    if (!started && write(fromSecond[1], &signal, 1) != 1) _exit(1);
                }
            } catch (...) {
                // `_exit` skips destructors, so the child does not remove the temporary folder
                // that the test still uses.
                _exit(1);
            }
            _exit(write(fromSecond[1], &result, sizeof result) == sizeof result ? 0 : 1);
        }
        close(toSecond[0]);
        // Once the parent's copy of the write end is closed, a child that dies early ends the read
        // below instead of blocking it.
        close(fromSecond[1]);
        stopPipe = toSecond[1];
        resultPipe = fromSecond[0];
        char started = 0;
        if (read(resultPipe, &started, 1) != 1) throw std::runtime_error("the second process never ran");
    }

    // Waits for the process to end, so what it held is released on return. Call it once, as it
    // closes the pipes.
    int stop() {
        const char signal = 1;
        int result = -1, status = 0;
        if (write(stopPipe, &signal, 1) != 1 || read(resultPipe, &result, sizeof result) != sizeof result)
            result = -1;
        waitpid(process, &status, 0);
        close(stopPipe);
        close(resultPipe);
        return result;
    }

private:
    pid_t process = -1;
    int stopPipe = -1, resultPipe = -1;
};

TEST_F(DataFolderTest, ASecondCopyOnTheFolderIsRefusedAndLeavesTheFirstsReplacementsWhole) {
    enterDataFolder(data);
    int opened = 0, refused = 0;
    SecondProcess second([&] {
        try {
            enterDataFolder(data);
            ++opened;
        } catch (const std::runtime_error& failure) {
            if (contains(failure.what(), "in use by another copy")) ++refused;
        }
        // The counters change only in the child's memory, so the result has to carry them; a
        // single successful entry turns it into -1.
        return opened == 0 ? refused : -1;
    });

    const std::string bytes(1 << 20, 'x');
    int failed = 0;
    for (int count = 0; count < 400; ++count) {
        try {
            replaceFile("account.save", bytes);
        } catch (const std::system_error&) {
            ++failed;
        }
    }
    EXPECT_GT(second.stop(), 10) << "the second copy opened the folder, or hardly tried to";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(readFile("account.save"), bytes);
}

TEST_F(DataFolderTest, ACopyThatEndsLetsGoOfTheFolder) {
    bool entered = false;
    SecondProcess second([&] {
        // Enters on the first round only, then idles in the loop and holds the folder until
        // stopped.
        if (!std::exchange(entered, true)) enterDataFolder(data);
        return 0;
    });
    EXPECT_THROW(enterDataFolder(data), std::runtime_error);
    second.stop();
    enterDataFolder(data);
    // And a copy may enter its folder again.
    enterDataFolder(data);
}

}  // namespace
