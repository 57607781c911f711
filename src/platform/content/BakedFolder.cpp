/*
 * Derives the content folder from the executable's own path: `/game/build/app` gives
 * `/game/content`.
 */
#include "platform/content/BakedFolder.h"

#include <filesystem>

std::string bakedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}
