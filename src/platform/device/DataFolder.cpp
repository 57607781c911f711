#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace {

/// Deletes what replacements that the end of the program cut short left beside their files: the files of
/// the folder itself, not of its folders, that are named like a replacement. A link is none of them.
void clearUnfinishedReplacements() {
    std::vector<std::filesystem::path> leftOver;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().extension() == REPLACEMENT_SUFFIX && is_regular_file(entry.symlink_status()))
            leftOver.push_back(entry.path());
    }
    for (const std::filesystem::path& each : leftOver) {
        std::error_code error;
        if (!remove(each, error) && error)
            Log::warning("{} can't be deleted: {}", each.string(), error.message());
    }
}

}  // namespace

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
        clearUnfinishedReplacements();
    } catch (const std::system_error& failure) {
        throw std::runtime_error(fmt::format("the data folder \"{}\" can't be used: {}", folder.string(),
                                             failure.code().message()));
    }
}
