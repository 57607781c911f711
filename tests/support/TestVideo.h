#pragma once

#include <string>

#include "platform/base/Files.h"

inline std::string readBesideProgram(const char* name) {
    return readFile(std::filesystem::read_symlink("/proc/self/exe").replace_filename(name)).value();
}

/// The bytes of an MP4 file that the build makes: one second with a tone, 64 by 48 pixels, 10 frames. It is
/// red, and from half time on its upper half is blue.
inline std::string testVideo() {
    return readBesideProgram("test-video.mp4");
}

/// The end of that video as a JPEG file: blue above, red below.
inline std::string testPhoto() {
    return readBesideProgram("test-photo.jpg");
}
