#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file's bytes, or nothing when it is missing or can't be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The file beside `path` that a replacement writes is named like it, followed by this, which no other
/// program puts in a file's name.
constexpr std::string_view REPLACEMENT_SUFFIX = ".plimboki-new";

/// Replaces the file whole or not at all, in a way that outlasts a power cut: the bytes go to a file beside
/// it, which is synced and renamed over it, and then the folder is synced. Throws `std::system_error` when
/// it can't, leaving the old file as it was. When the program ends in the middle, the file beside it stays.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);
/// The same for a thread that may not write to the log: gives back the warning that `replaceFile` would log
/// when the new file is in place but the folder could not be synced, and else an empty text.
std::string replaceFileQuietly(const std::filesystem::path& path, std::string_view bytes);
