/*
 * Checks which addresses reach the system's opener and where the data folder lies. A recording
 * opener takes the system's place, so nothing is really opened.
 */
#include "platform/device/Device.h"

#include "support/EngineTest.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, HandsOnlyWebAndStoreAddressesToTheSystem) {
    std::vector<std::string> handed;
    device().addressOpener = [&](const std::string& address) { handed.push_back(address); };

    for (const char* refused : {"", "file:///etc/passwd", "--help http://a.test", "javascript:alert(1)",
                                "https://", "http://a.test/\nb", "/bin/sh"}) {
        device().openAddress(refused);
    }
    // The capital scheme shows that case does not matter and that an address is handed on
    // unchanged.
    const std::vector<std::string> allowed{"http://a.test/?a=1&b=2", "HTTPS://a.test",
                                           "market://details?id=a"};
    for (const std::string& address : allowed) device().openAddress(address);

    EXPECT_EQ(handed, allowed);
    EXPECT_EQ(device().openedAddresses(), allowed);
}

TEST_F(DeviceTest, TheDataFolderIsTheWorkingFolderUnlessOneIsSet) {
    EXPECT_EQ(device().dataFolder(), canonical(dataFolder.path()).string());
}

}  // namespace
