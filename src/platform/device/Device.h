#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The machine that the game runs on. Headless it is an English desktop that opens nothing; the window fills
/// in what is true, and a test may make it a phone.
class Device {
public:
    enum class Platform { Desktop, Android, iPhone };

    Platform platform = Platform::Desktop;
    /// The system's language as its two-letter code, such as "ru", "be" or "uk".
    std::string language = "en";
    /// What tells this phone from all others. A desktop has none.
    std::string uniqueId;
    /// Whether the screen may go dark when nobody touches it.
    bool screenMaySleep = true;

    bool isAndroid() const { return platform == Platform::Android; }
    bool isPhone() const { return platform != Platform::Desktop; }

    /// The game's own writable folder, as a whole path without a final slash.
    std::string dataFolder() const;

    /// Hands a web or app-store address to the system. Any other is refused with a warning, since addresses
    /// also come from the network.
    void openAddress(std::string_view address);
    /// Those that were not refused, oldest first.
    const std::vector<std::string>& openedAddresses() const { return opened; }

    /// How the system opens an address. The window sets it.
    std::function<void(const std::string& address)> addressOpener;

private:
    std::vector<std::string> opened;
};

Device& device();
