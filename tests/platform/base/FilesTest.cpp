/*
 * Checks that replacing a file either succeeds completely or leaves the old one as it was, and
 * that reading respects a size limit. Each test works in its own temporary folder and compares the
 * folder's listing as well as the contents, which reveals leftovers of the replacement. The
 * obstacles are put at the name formed with REPLACEMENT_SUFFIX, where the new bytes are written
 * first. The fixture also gathers log warnings, so a success can be shown to be quiet.
 */
#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, and the tests compare with fixed lists.
    std::ranges::sort(names);
    return names;
}

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        Log::setListener([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) warnings.emplace_back(line);
        });
    }
    // The listener holds this, so it must go before the fixture does.
    ~FilesTest() override { Log::setListener({}); }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(FilesTest, AReplacedFileIsWholeAndNothingIsLeftBesideIt) {
    const fs::path file = folder.path() / "save";
    const std::string large(3'000'000, 'x');
    // The empty text comes after the large one, so any remainder of the old content would show.
    for (const std::string& bytes : {std::string("first"), large, std::string()}) {
        replaceFile(file, bytes);
        EXPECT_EQ(readFile(file), bytes);
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("save"));
    }

    // A bare name lies in the working folder, whose name is then ".".
    const fs::path formerWorkingFolder = fs::current_path();
    fs::current_path(folder.path());
    replaceFile("bare", "here");
    // The working folder belongs to the whole process, so it is put back before anything else is
    // checked.
    fs::current_path(formerWorkingFolder);
    EXPECT_EQ(readFile(folder.path() / "bare"), "here");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(FilesTest, AFailedReplacementThrowsAndLeavesTheOldFileAndNothingElse) {
    const fs::path file = folder.path() / "save";
    replaceFile(file, "old");
    const std::string beside = std::string("save").append(REPLACEMENT_SUFFIX);
    // The folders are not empty, so neither can be removed or replaced as an empty one could.
    fs::create_directories(folder.path() / beside / "in-the-way");
    fs::create_directories(folder.path() / "folder" / "in-the-way");
    const struct {
        const char* obstacle;
        fs::path path;
    } cases[] = {
        {"a folder where the new file would be written", file},
        {"a folder that is to be replaced", folder.path() / "folder"},
        {"a missing folder", folder.path() / "missing" / "save"},
    };
    for (const auto& each : cases) {
        EXPECT_THROW(replaceFile(each.path, "new"), std::system_error) << each.obstacle;
        // The second case can write its new file and fails only at the folder itself, so that new
        // file must be cleaned up.
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("folder", "save", beside)) << each.obstacle;
        EXPECT_EQ(readFile(file), "old") << each.obstacle;
    }
}

TEST_F(FilesTest, WhatStandsWhereTheNewFileIsWrittenIsReplacedAndNotWrittenThrough) {
    const fs::path file = folder.path() / "save";
    const fs::path beside = fs::path(file).concat(REPLACEMENT_SUFFIX);
    const fs::path others = folder.path() / "thesis";
    // The pipe has a reader, so that a writer that opened it would write into it instead of waiting for one.
    int reader = -1;
    const struct {
        const char* what;
        std::function<void()> put;
    } cases[] = {
        {"a link to another's file", [&] { fs::create_symlink(others, beside); }},
        {"a second name of another's file", [&] { fs::create_hard_link(others, beside); }},
        {"a pipe",
         [&] {
             // A failed ASSERT_EQ leaves just this lambda, and reader then stays -1.
             ASSERT_EQ(mkfifo(beside.c_str(), 0644), 0);
             // O_NONBLOCK lets the reading end open at once, without waiting for a writer.
             reader = open(beside.c_str(), O_RDONLY | O_NONBLOCK);
         }},
    };
    for (const auto& each : cases) {
        replaceFile(others, "Chapter one");
        each.put();
        replaceFile(file, "stars");
        EXPECT_EQ(readFile(file), "stars") << each.what;
        // Writing through either link would have changed this file instead.
        EXPECT_EQ(readFile(others), "Chapter one") << each.what;
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("save", "thesis")) << each.what;
        // Resetting to -1 keeps the descriptor from being closed twice.
        if (reader >= 0) close(std::exchange(reader, -1));
    }
}

TEST_F(FilesTest, AFileLargerThanTheMostThatIsReadIsNotRead) {
    const fs::path file = folder.path() / "large";
    replaceFile(file, "12345");
    // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4.
    EXPECT_EQ(readFile(file, 5), "12345");
    EXPECT_EQ(readFile(file, 4), std::nullopt);
    // A sparse file costs no disk, and would cost its size to read.
    fs::resize_file(file, uintmax_t(64) << 30);
    EXPECT_EQ(readFile(file, 1 << 20), std::nullopt);
}

}  // namespace
