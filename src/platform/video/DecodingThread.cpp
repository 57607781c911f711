#include "platform/video/DecodingThread.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace {

/// The module lies beside the program, and stays loaded.
const VideoModule& loadModule() {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("video_decoder.so");
    void* library = dlopen(path.c_str(), RTLD_LAZY);
    const void* entry = library ? dlsym(library, VIDEO_MODULE_ENTRY) : nullptr;
    if (!entry) throw std::runtime_error(dlerror());
    return *static_cast<const VideoModule*>(entry);
}

}  // namespace

DecodingThread::DecodingThread(std::function<std::string()> fetch)
    : thread([this, fetch = std::move(fetch)] {
          try {
              run(fetch());
              enter(Stage::Finished);
          } catch (const std::exception& problem) {
              failure = problem.what();
              enter(Stage::Failed);
          }
      }) {}

DecodingThread::~DecodingThread() {
    {
        const std::scoped_lock lock(mutex);
        abandoned = true;
    }
    changed.notify_all();
    thread.join();
}

DecodingThread::Stage DecodingThread::stage() const {
    const std::scoped_lock lock(mutex);
    return taken < decoded ? Stage::Decoding : reached;
}

bool DecodingThread::takeFrame(double time, VideoFrame& frame) {
    const std::scoped_lock lock(mutex);
    const size_t before = taken;
    while (taken < decoded && ring[taken % ring.size()].time <= time) ++taken;
    if (taken == before) return false;
    std::swap(frame, ring[(taken - 1) % ring.size()]);
    changed.notify_all();
    return true;
}

void DecodingThread::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return full() || reached == Stage::Finished || reached == Stage::Failed; });
}

void DecodingThread::run(const std::string& file) {
    const std::unique_ptr<VideoDecoder> decoder = loadModule().open(file);
    found = decoder->format();
    samples = decoder->decodeSound();
    while (VideoFrame* slot = awaitFreeSlot()) {
        if (!decoder->decodeFrame(*slot)) return;
        const std::scoped_lock lock(mutex);
        ++decoded;
        reached = Stage::Decoding;
        changed.notify_all();
    }
}

void DecodingThread::enter(Stage stage) {
    const std::scoped_lock lock(mutex);
    reached = stage;
    changed.notify_all();
}

VideoFrame* DecodingThread::awaitFreeSlot() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return abandoned || !full(); });
    return abandoned ? nullptr : &ring[decoded % ring.size()];
}
