#include "platform/video/DecodingThread.h"

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

/// The module lies beside the program, and stays loaded.
const VideoModule& loadModule() {
    static const VideoModule& module = []() -> const VideoModule& {
        const auto path =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("video_decoder.so");
        void* library = dlopen(path.c_str(), RTLD_LAZY);
        const void* entry = library ? dlsym(library, VIDEO_MODULE_ENTRY) : nullptr;
        if (!entry) throw std::runtime_error(dlerror());
        return *static_cast<const VideoModule*>(entry);
    }();
    return module;
}

/// The threads at work, across engines: one that has been let go may outlive its engine.
struct Census {
    std::mutex mutex;
    std::condition_variable changed;
    int busy = 0;
};

/// Never destroyed, since a thread may still end after the program's last destructor.
Census& census() {
    static Census* const all = new Census;
    return *all;
}

}  // namespace

/// All that the thread touches. The thread holds it as long as it runs, so it may run on after its owner.
struct DecodingThread::Shared {
    void run(const std::string& file);
    void enter(Stage stage);
    /// Null when the thread is to end.
    VideoFrame* awaitFreeSlot();
    bool full() const { return decoded - taken == ring.size(); }

    VideoFormat found;
    Samples samples;
    std::string failure;

    std::atomic<bool> abandoned = false;
    mutable std::mutex mutex;
    std::condition_variable changed;
    Stage reached = Stage::Opening;
    std::array<VideoFrame, 3> ring;
    size_t decoded = 0;
    size_t taken = 0;
};

DecodingThread::DecodingThread(std::function<std::string()> fetch) : shared(std::make_shared<Shared>()) {
    {
        const std::scoped_lock lock(census().mutex);
        ++census().busy;
    }
    std::thread([shared = shared, fetch = std::move(fetch)]() mutable {
        try {
            shared->run(fetch());
            shared->enter(Stage::Finished);
        } catch (const std::exception& problem) {
            const std::scoped_lock lock(shared->mutex);
            shared->failure = problem.what();
            shared->reached = Stage::Failed;
            shared->changed.notify_all();
        }
        // What a video holds is let go of here, on this thread, and not by whoever lets go of the video.
        fetch = nullptr;
        shared.reset();
        const std::scoped_lock lock(census().mutex);
        --census().busy;
        census().changed.notify_all();
    }).detach();
}

DecodingThread::~DecodingThread() {
    shared->abandoned = true;
    const std::scoped_lock lock(shared->mutex);
    shared->changed.notify_all();
}

DecodingThread::Stage DecodingThread::stage() const {
    const std::scoped_lock lock(shared->mutex);
    return shared->taken < shared->decoded ? Stage::Decoding : shared->reached;
}

const VideoFormat& DecodingThread::format() const {
    return shared->found;
}

const Samples& DecodingThread::sound() const {
    return shared->samples;
}

const std::string& DecodingThread::error() const {
    return shared->failure;
}

bool DecodingThread::takeFrame(double time, VideoFrame& frame) {
    Shared& own = *shared;
    const std::scoped_lock lock(own.mutex);
    const size_t before = own.taken;
    while (own.taken < own.decoded && own.ring[own.taken % own.ring.size()].time <= time) ++own.taken;
    if (own.taken == before) return false;
    std::swap(frame, own.ring[(own.taken - 1) % own.ring.size()]);
    own.changed.notify_all();
    return true;
}

void DecodingThread::wait() {
    Shared& own = *shared;
    std::unique_lock lock(own.mutex);
    own.changed.wait(
        lock, [&] { return own.full() || own.reached == Stage::Finished || own.reached == Stage::Failed; });
}

bool DecodingThread::awaitAllEnded(std::chrono::duration<double> patience) {
    std::unique_lock lock(census().mutex);
    return census().changed.wait_for(lock, patience, [] { return census().busy == 0; });
}

void DecodingThread::Shared::run(const std::string& file) {
    if (abandoned) return;
    const std::unique_ptr<VideoDecoder> decoder = loadModule().open(file, abandoned);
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

void DecodingThread::Shared::enter(Stage stage) {
    const std::scoped_lock lock(mutex);
    reached = stage;
    changed.notify_all();
}

VideoFrame* DecodingThread::Shared::awaitFreeSlot() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return abandoned || !full(); });
    return abandoned ? nullptr : &ring[decoded % ring.size()];
}
