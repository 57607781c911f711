#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Entries.h"
#include "platform/base/Ref.h"
#include "platform/content/Asset.h"
#include "platform/render/Bitmap.h"

class Texture;

/// How large a decoded picture may be. It fits within `largest`: shrunk evenly when it is shown with its
/// aspect kept, and each side by itself when it is stretched anyway. It is never enlarged.
struct PictureFit {
    glm::ivec2 largest;
    bool keepAspect = true;

    /// The size that a picture of `size` is decoded at.
    glm::ivec2 of(glm::ivec2 size) const;
};

/// A decoded picture, or why there is none.
struct DecodedPicture {
    std::optional<Bitmap> bitmap;
    std::string problem;
};

/// Decodes a PNG or JPEG file straight to the size that `fit` allows, and never holds all the pixels of a
/// larger one. Any thread may call it. It gives up soon once `stop` is set.
DecodedPicture decodePicture(std::string_view bytes, PictureFit fit, const std::atomic<bool>& stop);

/// A handle to a decoding. Dropping the handle doesn't end it.
class PictureRequest {
public:
    /// True until its callback is called.
    bool pending() const;
    /// Its callback is not called, and the work stops soon.
    void cancel();

private:
    friend class PictureDecoder;

    uint64_t id = 0;
};

/// Decodes pictures from outside on threads of its own, so that no frame waits for one, and hands each back
/// as a texture of no more pixels than it is shown with.
class PictureDecoder {
public:
    using Callback = std::function<void(Asset<Texture>)>;
    /// Runs on the worker after a picture is decoded, and may change it or keep it somewhere; it must touch
    /// nothing of the engine, the log included. These steps run one at a time, so two that write the same
    /// file don't meet. What one gives back, unless empty, is logged as a warning.
    using Finish = std::function<std::string(Bitmap&)>;

    /// A picture whose header declares more is refused before it is decoded. A strip may be longer than the
    /// side of the largest square, but no larger in all.
    static constexpr int64_t MOST_PIXELS = int64_t{4096} * 4096;
    static constexpr int LONGEST_SIDE = 16384;
    /// An interlaced PNG can only be read whole before it is shrunk.
    static constexpr int64_t MOST_INTERLACED_PIXELS = int64_t{2048} * 2048;
    static constexpr int WORKERS = 2;
    /// Of the pictures that wait for a worker. One that would go beyond is refused.
    static constexpr size_t MOST_WAITING_BYTES = 64 << 20;

    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    /// Stops what is under way, without waiting for it to finish.
    ~PictureDecoder();

    /// Calls `callback` exactly once, in a later frame, unless `owner` is gone by then, with a texture that
    /// fits `fit`. It is null when the bytes are no PNG or JPEG, a damaged or a huge one: a warning that
    /// begins with `name` tells which.
    PictureRequest decode(const Tracked& owner, std::string name, std::string bytes, PictureFit fit,
                          Callback callback, Finish finish = {});
    /// The same for a file, which is read on the worker. One larger than a download may be is refused unread.
    PictureRequest decodeFile(const Tracked& owner, const std::filesystem::path& file, PictureFit fit,
                              Callback callback);

    /// Whether any callback is still to be called.
    bool busy() const;
    /// For a simulated clock: blocks until every picture asked for is decoded. The next frame calls the
    /// callbacks.
    void wait();

    /// The engine's frame calls this.
    void step();

private:
    friend class PictureRequest;

    /// What a worker sees of a request.
    struct Work {
        std::string bytes;
        std::filesystem::path file;
        PictureFit fit;
        Finish finish;
        std::atomic<bool> stop = false;
        bool done = false;  ///< under the lock, as the result
        DecodedPicture result;
    };
    struct Request {
        uint64_t id = 0;
        uint64_t frame;
        Ref<const Tracked> owner;
        std::string name;
        Callback callback;
        std::shared_ptr<Work> work;

        bool live() const { return bool(owner); }
    };
    /// A request leaves once it is answered, cancelled or its owner is gone; its work is no longer wanted.
    struct StopWork {
        void operator()(const Request& request) const { request.work->stop = true; }
    };

    PictureRequest add(const Tracked& owner, std::string name, std::shared_ptr<Work> work, Callback callback);
    Request* findPending(uint64_t id);
    void runWorker();

    Entries<Request, StopWork> requests;

    mutable std::mutex mutex;
    std::mutex finishing;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Work>> queue;
    size_t waitingBytes = 0;
    int working = 0;
    bool quitting = false;
    std::vector<std::thread> workers;
};

PictureDecoder& pictures();
