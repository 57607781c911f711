#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace {

/// A name that no other program gives a file.
constexpr const char* LOCK = ".plimboki-lock";

/// The lock on the folder entered last, which the end of the program lets go of.
int heldLock = -1;

/// Holds the lock of the working folder, made if need be, so that no other copy writes there while this one
/// does. Throws `std::runtime_error` when another copy holds it.
void lockWorkingFolder(const std::filesystem::path& folder) {
    if (heldLock >= 0) close(std::exchange(heldLock, -1));
    // A link in its place may lead to a file of someone else's, which opening would change.
    const int handle = open(LOCK, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (handle < 0) throw std::system_error(errno, std::generic_category());
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EWOULDBLOCK) {
            close(handle);
            throw std::runtime_error(
                fmt::format("the data folder \"{}\" is in use by another copy of the game", folder.string()));
        }
        // Some file systems have no locks, and one copy alone does well there too.
        Log::warning("the data folder \"{}\" can't be locked: {}", folder.string(), std::strerror(cause));
    }
    // Only writing shows a full or read-only disk.
    const std::string process = fmt::format("{}\n", getpid());
    if (ftruncate(handle, 0) != 0 || write(handle, process.data(), process.size()) != std::ssize(process) ||
        fsync(handle) != 0) {
        const int cause = errno;
        close(handle);
        throw std::system_error(cause, std::generic_category());
    }
    heldLock = handle;
}

/// Deletes what replacements that the end of the program cut short left beside their files: the files of
/// the folder itself, not of its folders, that bear the name of a replacement. A link is none of them.
void clearUnfinishedReplacements() {
    std::vector<std::filesystem::path> leftOver;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().filename().string().ends_with(REPLACEMENT_SUFFIX) &&
            is_regular_file(entry.symlink_status()))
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
        lockWorkingFolder(folder);
        // No other copy writes here now, so a replacement that is still beside its file was cut short.
        clearUnfinishedReplacements();
    } catch (const std::system_error& failure) {
        throw std::runtime_error(fmt::format("the data folder \"{}\" can't be used: {}", folder.string(),
                                             failure.code().message()));
    }
}
