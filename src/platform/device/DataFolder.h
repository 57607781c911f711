#pragma once

#include <filesystem>

/// The folder in which the system keeps this user's data for the program of that name. Throws
/// `std::runtime_error` when there can be none.
std::filesystem::path userDataFolder(const char* program);

/// Makes the folder if need be, and works in it from now on. Deletes the new files that replacements cut
/// short by the end of the program left in it. Throws `std::runtime_error` when files can't be kept there.
void enterDataFolder(const std::filesystem::path& folder);
