#include "platform/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/base/Log.h"

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// Writes the file anew. Only this program gives a file the name of a replacement, so what stands there is a
/// leftover of its own, or was put there by someone else: a link that would lead the bytes into another
/// file, or a pipe that would hold the writer up for ever.
bool writeToDisk(const std::filesystem::path& path, std::string_view bytes) {
    unlink(path.c_str());
    // Exclusive, so that it follows no link that was put in its place since.
    const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    File file(handle >= 0 ? fdopen(handle, "wb") : nullptr);
    if (handle >= 0 && !file) close(handle);
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written && std::fclose(file.release()) == 0;
}

/// Makes the folder's list of names, and so a rename in it, outlast a power cut. Gives back what went wrong.
std::string syncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && fsync(handle) == 0;
    const int cause = errno;
    if (handle >= 0) close(handle);
    // The new file is in place by now, so this is no failure to replace it; and some file systems can't
    // sync a folder at all.
    if (synced || cause == EINVAL) return {};
    return fmt::format("{} may not outlast a power cut: {}", path.string(), std::strerror(cause));
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, uintmax_t mostBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > mostBytes) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes(size, '\0');
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (const std::string problem = replaceFileQuietly(path, bytes); !problem.empty()) {
        Log::warning("{}", problem);
    }
}

std::string replaceFileQuietly(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path beside = path.string().append(REPLACEMENT_SUFFIX);
    if (writeToDisk(beside, bytes) && std::rename(beside.c_str(), path.c_str()) == 0)
        return syncFolderOf(path);
    const int cause = errno;
    unlink(beside.c_str());
    throw std::system_error(cause, std::generic_category(), path.string());
}
