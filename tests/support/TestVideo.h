#pragma once

#include <string>

#include "platform/base/Files.h"

/// The bytes of an MP4 file that the build makes: one second with a tone, 64 by 48 pixels, 10 frames. It is
/// red, and from half time on its upper half is blue.
inline std::string testVideo() {
    return readFile(std::filesystem::read_symlink("/proc/self/exe").replace_filename("test-video.mp4"))
        .value();
}
