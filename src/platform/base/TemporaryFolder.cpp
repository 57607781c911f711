/*
 * Creates a uniquely named folder with `mkdtemp`, which fills in the Xs in place. The destructor
 * ignores deletion errors, since it must not throw.
 */
#include "platform/base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "plimboki-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    folder = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    remove_all(folder, ignored);
}
