#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <system_error>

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
    ~FilesTest() override { Log::setListener({}); }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(FilesTest, AReplacedFileIsWholeAndNothingIsLeftBesideIt) {
    const fs::path file = folder.path() / "save";
    const std::string large(3'000'000, 'x');
    for (const std::string& bytes : {std::string("first"), large, std::string()}) {
        replaceFile(file, bytes);
        EXPECT_EQ(readFile(file), bytes);
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("save"));
    }

    // A bare name lies in the working folder, whose name is then ".".
    const fs::path formerWorkingFolder = fs::current_path();
    fs::current_path(folder.path());
    replaceFile("bare", "here");
    fs::current_path(formerWorkingFolder);
    EXPECT_EQ(readFile(folder.path() / "bare"), "here");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(FilesTest, AFailedReplacementThrowsAndLeavesTheOldFileAndNothingElse) {
    const fs::path file = folder.path() / "save";
    replaceFile(file, "old");
    const std::string beside = std::string("save").append(REPLACEMENT_SUFFIX);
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
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("folder", "save", beside)) << each.obstacle;
        EXPECT_EQ(readFile(file), "old") << each.obstacle;
    }
}

}  // namespace
