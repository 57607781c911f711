/*
 * Works out the data folder and lets only addresses with a listed scheme through to the system's
 * opener.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

constexpr std::array<std::string_view, 5> SCHEMES{"http", "https", "market", "itms-apps", "samsungapps"};
constexpr std::string_view SCHEME_END = "://";

bool mayBeOpened(std::string_view address) {
    const size_t end = address.find(SCHEME_END);
    if (end == std::string_view::npos || end + SCHEME_END.size() == address.size()) return false;
    if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
    std::string scheme(address.substr(0, end));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::find(SCHEMES, scheme) != SCHEMES.end();
}

}  // namespace

std::string Device::dataFolder() const {
    // An absolute `dataFolder` replaces the working folder in this join.
    const std::filesystem::path folder = std::filesystem::current_path() / engine().setup.dataFolder;
    // `/data/game/` has no file name, and its parent path is `/data/game`.
    return folder.has_filename() ? folder : folder.parent_path();
}

void Device::openAddress(std::string_view address) {
    if (!mayBeOpened(address)) {
        Log::warning("not opened, as it is no web or app-store address: {:?}", address);
        return;
    }
    Log::info("opening {}", address);
    // Recorded even when no opener is set, as when headless.
    opened.emplace_back(address);
    if (addressOpener) addressOpener(opened.back());
}

Device& device() {
    return engine().state<Device>();
}
