#pragma once

#include <filesystem>

/// The folder in which the system keeps this user's data for the program of that name. Throws
/// `std::runtime_error` when there can be none.
std::filesystem::path userDataFolder(const char* program);

/// Makes the folder if need be, and works in it from now on. It may be any folder, so of the files in it only
/// the program's own are touched: its lock, which it keeps in the folder and holds until it ends or enters
/// another, and the files that it writes by name. Deletes the replacements that the end of the program cut
/// short. Throws `std::runtime_error` when another copy of the program holds the folder, or files can't be
/// kept there; a copy that holds it is not disturbed.
void enterDataFolder(const std::filesystem::path& folder);
