#include "platform/device/DataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Files.h"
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
    ~DataFolderTest() override { fs::current_path(formerWorkingFolder); }

    TemporaryFolder home;
    const fs::path data = home.path() / "data";
    const fs::path formerWorkingFolder = fs::current_path();
};

TEST_F(DataFolderTest, DeletesOnlyTheNewFilesThatCutReplacementsLeftInIt) {
    fs::create_directories(data / "folder.new");
    for (const char* name : {"save.xml", "save.xml.new", "icon.png.new", "notes.new.txt"})
        replaceFile(data / name, "cut");
    replaceFile(data / "folder.new" / "inner.new", "cut");
    replaceFile(home.path() / "outside.new", "kept");
    fs::create_symlink(home.path() / "outside.new", data / "link.new");

    enterDataFolder(data);
    EXPECT_THAT(namesIn(data), UnorderedElementsAre("save.xml", "notes.new.txt", "folder.new", "link.new"));
    EXPECT_THAT(namesIn(data / "folder.new"), UnorderedElementsAre("inner.new"));
    EXPECT_EQ(readFile(data / "link.new"), "kept");
}

}  // namespace
