/*
 * Lets SDL's disk driver write the mixer's output to a file, and judges from the end of that file
 * whether there is sound. The constructor has to run before any waiting, as it picks the driver
 * and opens the device.
 */
#include "support/SoundRecorder.h"

#include <cstdlib>
#include <thread>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Files.h"

namespace {

constexpr std::chrono::duration<double> FRAME{1.0 / 60};
// At 60 frames a second this is five seconds.
constexpr int MOST_FRAMES = 300;
/// A third of a second: more than the device and its file hold back.
constexpr size_t WINDOW_BYTES = SAMPLE_RATE / 3 * sizeof(int16_t);

}  // namespace

SoundRecorder::SoundRecorder(std::filesystem::path recording) : file(std::move(recording)) {
    // SDL reads both variables when it opens the device, so they have to be set before
    // `openSoundDevice`.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    audio().attach(openSoundDevice());
}

bool SoundRecorder::runUntilAudible(bool audible) const {
    // The file has to grow by a full window first, so that nothing written before this call is
    // judged. It also keeps the window's start below from going under zero.
    const size_t earliest = file_size(file) + WINDOW_BYTES;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        engine().frame(FRAME.count());
        std::this_thread::sleep_for(FRAME);
        const std::string bytes = readFile(file).value();
        if (bytes.size() < earliest) continue;
        // One byte other than zero in the window counts as sound; silence needs all of it to be
        // zero.
        const bool heard = bytes.find_first_not_of('\0', bytes.size() - WINDOW_BYTES) != std::string::npos;
        if (heard == audible) return true;
    }
    return false;
}
