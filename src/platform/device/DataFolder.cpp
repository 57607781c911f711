#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "platform/base/Files.h"

std::filesystem::path userDataFolder(const char* program) {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", program), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("there is no data folder ({})", SDL_GetError()));
    return folder.get();
}

void enterDataFolder(const std::filesystem::path& folder) {
    try {
        create_directories(folder);
        current_path(folder);
        // Only writing shows a full or read-only disk.
        const std::filesystem::path probe = ".writable";
        replaceFile(probe, "yes");
        std::filesystem::remove(probe);
    } catch (const std::system_error& failure) {
        throw std::runtime_error(fmt::format("the data folder \"{}\" can't be used: {}", folder.string(),
                                             failure.code().message()));
    }
}
