#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// The file's bytes, or nothing when it is missing, can't be read or holds more than `mostBytes`.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    uintmax_t mostBytes = std::numeric_limits<uintmax_t>::max());

/// The file beside `path` that a replacement writes is named like it, followed by this, which no other
/// program puts in a file's name.
constexpr std::string_view REPLACEMENT_SUFFIX = ".plimboki-new";

/// Replaces the file whole or not at all, in a way that outlasts a power cut: the bytes go to a file beside
/// it, which is synced and renamed over it, and then the folder is synced. Throws `std::system_error` when
/// it can't, leaving the old file as it was. When the program ends in the middle, the file beside it stays.
/// A file, link or pipe that stood under the name of the one beside it is deleted first, and a link is not
/// followed.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);
/// The same for a thread that may not write to the log: gives back the warning that `replaceFile` would log
/// when the new file is in place but the folder could not be synced, and else an empty text.
std::string replaceFileQuietly(const std::filesystem::path& path, std::string_view bytes);
