/*
 * Wraps file access for the baking code, so that most failures surface as a `BakeError` naming the
 * file. Locks and scratch folders are tied to the lifetime of an object.
 */
#include "bake/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <pugixml.hpp>

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "can't be opened");
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw BakeError(file, "can't be read");
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies in the same folder because a rename is atomic only within a file system. Its
    // leading dot hides it from `filesBelow`.
    const Path draft = file.parent_path() / ("." + file.filename().string() + ".part");
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so only the check after it sees every error.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw BakeError(file, "can't be written");
    }
    std::filesystem::rename(draft, file);
}

pugi::xml_document parseXml(std::string_view text, const std::string& source) {
    pugi::xml_document document;
    // pugixml parses a copy, so the document doesn't depend on `text` afterwards.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw BakeError(fmt::format("{}:{}", source, line), result.description());
    }
    return document;
}

std::vector<Path> filesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    // Directories are walked in no fixed order; sorting makes it repeatable.
    std::ranges::sort(files);
    return files;
}

FileLock::FileLock(const Path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Each lock opens the file anew, because `flock` belongs to the opening: that is what keeps
    // threads of one process apart. O_CLOEXEC stops a started program from inheriting the lock.
    descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (descriptor < 0) throw BakeError(file, "can't be opened");
    if (flock(descriptor, LOCK_EX) != 0) {
        close(descriptor);
        throw BakeError(file, "can't be locked");
    }
}

FileLock::~FileLock() {
    // Closing releases the lock; the file stays.
    close(descriptor);
}

ScratchFolder::ScratchFolder(const Path& parent) {
    std::filesystem::create_directories(parent);
    std::string name = parent / "scratch-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw BakeError(parent, "can't hold a new folder");
    folder = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor mustn't throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
