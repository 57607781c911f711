#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

using Path = std::filesystem::path;

/// Something can't be baked. The text is for the person who has to mend it.
class BakeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    BakeError(const std::string& source, const std::string& problem)
        : runtime_error(source + ": " + problem) {}
};

std::string readFile(const Path& file);

/// Writes beside the file and renames, so that it is never seen half written. Makes missing folders.
void writeFile(const Path& file, std::string_view bytes);

/// Parses the text of the file `source`; a mistake is reported with its line.
pugi::xml_document parseXml(std::string_view text, const std::string& source);

/// All files below a folder but the hidden ones, sorted. A missing folder has none.
std::vector<Path> filesBelow(const Path& folder);

/// Holds a lock file against other threads and processes, and waits for it if need be.
class FileLock {
public:
    explicit FileLock(const Path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor = -1;
};

/// A new, empty folder below `parent` that is removed with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path operator/(const Path& name) const { return folder / name; }

private:
    Path folder;
};
