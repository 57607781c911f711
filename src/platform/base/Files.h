#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file's bytes, or nothing when it is missing or can't be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, in a way that outlasts a power cut: the bytes go to a file beside
/// it, which is synced and renamed over it, and then the folder is synced. Throws `std::system_error` when
/// it can't, leaving the old file as it was.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);
