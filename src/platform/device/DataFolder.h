#pragma once

#include <filesystem>

/// The folder in which the system keeps this user's data for the program of that name. Throws
/// `std::runtime_error` when there can be none.
std::filesystem::path userDataFolder(const char* program);

/// Makes the folder if need be, and works in it from now on, holding its lock until the program ends or
/// enters another. Deletes the replacements that the end of the program cut short. The folder may be any, so
/// nothing else in it is touched: the lock and the replacements bear names that no other program gives a
/// file. Throws `std::runtime_error` when another copy of the program holds the folder, which is then left as
/// it was, or when files can't be kept there.
void enterDataFolder(const std::filesystem::path& folder);
