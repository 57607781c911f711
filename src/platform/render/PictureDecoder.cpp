/*
 * Decodes pictures on worker threads and hands them back as textures in a later frame. `add`
 * queues a Work and keeps a Request for it; `runWorker` takes the Work, shrinks its rows as they
 * are read and stores the result; `step` finds it done, makes the texture and calls the callback.
 * The queue, its counters and the `done` and `result` of a Work are shared under `mutex`. The
 * requests are added and walked without that lock, so `add` and `step` have to run on the same
 * thread.
 */
#include "platform/render/PictureDecoder.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/net/Download.h"
#include "platform/render/Jpeg.h"
#include "platform/render/Texture.h"

namespace {

/// The band of `to` bands that the `index`th of `from` items falls in, as they are cut at `k * from / to`.
int bandOf(int64_t index, int64_t from, int64_t to) {
    // With 5 items in 2 bands the cuts are at 0, 2 and 5: index 1 gives (2 * 2 - 1) / 5 = 0 and
    // index 2 gives (3 * 2 - 1) / 5 = 1.
    return static_cast<int>(((index + 1) * to - 1) / from);
}

/// Takes the rows of a picture one by one, and keeps only the means of the boxes that each pixel of a
/// smaller one covers. Clear pixels lend a box no colour.
class Shrinker {
public:
    // The result may be no larger than the source on either side, or some boxes would be empty.
    Shrinker(glm::ivec2 from, glm::ivec2 to) : from(from), result(to.x, to.y), starts(to.x + 1), sums(to.x) {
        for (int x = 0; x <= to.x; ++x) starts[x] = static_cast<int>(int64_t{x} * from.x / to.x);
    }

    void add(int y, std::span<const Pixel> row) {
        // At full size the rows are copied as they are, and `currentBand` stays -1, so `flush` has
        // nothing to write.
        if (from == glm::ivec2(result.width, result.height)) {
            std::ranges::copy(row, result.pixels.begin() + static_cast<ptrdiff_t>(y) * result.width);
            return;
        }
        const int band = bandOf(y, from.y, result.height);
        // The first row of a new band completes the one before. Rows have to come in order: going
        // back to a finished band would overwrite it.
        if (band != currentBand) flush();
        currentBand = band;
        for (int x = 0; x < result.width; ++x) {
            // Within a row a box is at most a side long, so its sums fit in 32 bits.
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (const Pixel pixel : row.subspan(starts[x], starts[x + 1] - starts[x])) {
                // Colours are weighted by alpha. Even a box of 16384 opaque white pixels sums to
                // 16384 * 255 * 255, about 1.07 billion.
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            Sum& sum = sums[x];
            sum.r += r;
            sum.g += g;
            sum.b += b;
            sum.a += a;
            sum.count += starts[x + 1] - starts[x];
        }
    }

    Bitmap take() {
        flush();
        return std::move(result);
    }

private:
    struct Sum {
        uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    };

    void flush() {
        if (currentBand < 0) return;
        const auto mean = [](uint64_t total, uint64_t weight) {
            // Adding half the weight rounds to the nearest. An opaque red pixel beside a clear one
            // gives red 65025 / 255 = 255 and alpha (255 + 1) / 2 = 128: the colour stays full and
            // only the alpha halves.
            return static_cast<uint8_t>(weight == 0 ? 0 : (total + weight / 2) / weight);
        };
        for (int x = 0; x < result.width; ++x) {
            Sum& sum = sums[x];
            result.at(x, currentBand) = {mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a),
                                         mean(sum.a, sum.count)};
            sum = {};
        }
        // Marks the sums as written, so that another flush can't put the emptied ones over this
        // band.
        currentBand = -1;
    }

    glm::ivec2 from;
    Bitmap result;
    /// Where the box of each column of the result begins, and after the last, where it ends.
    std::vector<int> starts;
    std::vector<Sum> sums;
    int currentBand = -1;
};

std::string refusal(glm::ivec2 size) {
    return fmt::format("its header declares {} x {} pixels, more than a picture may have", size.x, size.y);
}

bool isTooLarge(glm::ivec2 size) {
    // Both limits may be reached but not passed: 16384 x 1024 is exactly MOST_PIXELS and is let
    // through, 16384 x 1025 is not.
    return size.x > PictureDecoder::LONGEST_SIDE || size.y > PictureDecoder::LONGEST_SIDE ||
           int64_t{size.x} * size.y > PictureDecoder::MOST_PIXELS;
}

DecodedPicture decodePng(std::string_view bytes, const PngHeader& header, PictureFit fit,
                         const std::atomic<bool>& stop) {
    const glm::ivec2 size(header.width, header.height);
    // Checked before the shrinker sets aside memory, since the size is only what the header
    // claims.
    if (isTooLarge(size)) return {.problem = refusal(size)};
    if (header.interlaced && int64_t{size.x} * size.y > PictureDecoder::MOST_INTERLACED_PIXELS)
        return {.problem = "an interlaced picture of that size is refused"};
    Shrinker shrinker(size, fit.of(size));
    const std::string problem = Bitmap::streamPng(
        bytes, [&](int y, std::span<const Pixel> row) { shrinker.add(y, row); }, stop);
    if (!problem.empty()) return {.problem = fmt::format("a damaged picture: {}", problem)};
    return {.bitmap = shrinker.take()};
}

DecodedPicture decodeJpeg(std::string_view bytes, glm::ivec2 size, PictureFit fit,
                          const std::atomic<bool>& stop) {
    if (isTooLarge(size)) return {.problem = refusal(size)};
    const glm::ivec2 wanted = fit.of(size);
    // Built only once the reader tells the size its rows will have, which may differ from the
    // header's. That call has to come before the first row, as the shrinker is used without a
    // check.
    std::optional<Shrinker> shrinker;
    const bool read = readJpegRows(
        bytes, wanted, [&](glm::ivec2 scaled) { shrinker.emplace(scaled, min(wanted, scaled)); },
        [&](int y, std::span<const Pixel> row) { shrinker->add(y, row); }, stop);
    if (!read) return {.problem = "a damaged picture, or one that needs too much memory"};
    return {.bitmap = shrinker->take()};
}

/// Gives back why the file is not read: one that a download could not be is no picture of ours.
std::string readPicture(const std::filesystem::path& file, std::string& bytes) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // If the size can't be told, the read is tried anyway; a failed read leaves the bytes empty
    // for `decodePicture` to judge.
    if (!error && size > WebLimits().bytes)
        return fmt::format("{} bytes, more than a picture may have", size);
    bytes = readFile(file).value_or("");
    return {};
}

}  // namespace

glm::ivec2 PictureFit::of(glm::ivec2 size) const {
    if (!keepAspect) return clamp(size, glm::ivec2(1), max(largest, 1));
    // The tighter side decides: 4000 x 1000 within 1000 x 1000 gives a scale of 0.25, so 1000 x
    // 250. The 1.0 keeps small pictures from growing.
    const double scale =
        std::min({1.0, static_cast<double>(largest.x) / size.x, static_cast<double>(largest.y) / size.y});
    // A thin strip keeps at least one pixel: 4000 x 1 at 0.25 would otherwise round to no height.
    // Lengths must be 1 or more, as `std::clamp` needs its bounds in order.
    const auto side = [scale](int length) { return std::clamp(roundToInt(length * scale), 1, length); };
    return {side(size.x), side(size.y)};
}

DecodedPicture decodePicture(std::string_view bytes, PictureFit fit, const std::atomic<bool>& stop) {
    DecodedPicture decoded{.problem = "not a PNG or JPEG picture"};
    if (const std::optional<PngHeader> header = Bitmap::headerOfPng(bytes)) {
        decoded = decodePng(bytes, *header, fit, stop);
    } else if (const std::optional<glm::ivec2> size = sizeOfJpeg(bytes)) {
        decoded = decodeJpeg(bytes, *size, fit, stop);
    }
    // Replaces whatever a decoding that was told to stop has left, complete or not.
    if (stop.load()) decoded = {.problem = "stopped"};
    return decoded;
}

bool PictureRequest::pending() const {
    return pictures().findPending(id) != nullptr;
}

void PictureRequest::cancel() {
    if (PictureDecoder::Request* request = pictures().findPending(id)) {
        // Without an owner the request is no longer live, so it isn't answered; the flag reaches
        // the worker through the shared Work.
        request->owner = nullptr;
        request->work->stop = true;
    }
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex);
        quitting = true;
        // The queue is walked as well as the requests, since it may hold work whose request has
        // already left.
        for (const std::shared_ptr<Work>& work : queue) work->stop = true;
        for (const Request& request : requests.held()) request.work->stop = true;
    }
    wake.notify_all();
    // Joined after the lock is released: a worker needs the mutex to store its result and to see
    // `quitting`.
    for (std::thread& worker : workers) worker.join();
}

PictureRequest PictureDecoder::decode(const Tracked& owner, std::string name, std::string bytes,
                                      PictureFit fit, Callback callback, Finish finish) {
    auto work = std::make_shared<Work>();
    work->bytes = std::move(bytes);
    work->fit = fit;
    work->finish = std::move(finish);
    return add(owner, std::move(name), std::move(work), std::move(callback));
}

PictureRequest PictureDecoder::decodeFile(const Tracked& owner, const std::filesystem::path& file,
                                          PictureFit fit, Callback callback) {
    auto work = std::make_shared<Work>();
    work->file = file;
    work->fit = fit;
    return add(owner, file.string(), std::move(work), std::move(callback));
}

PictureRequest PictureDecoder::add(const Tracked& owner, std::string name, std::shared_ptr<Work> work,
                                   Callback callback) {
    {
        const std::scoped_lock lock(mutex);
        // Only bytes held in memory count here; a file's Work still has none.
        if (waitingBytes + work->bytes.size() > MOST_WAITING_BYTES) {
            work->result.problem = "too many pictures wait to be decoded";
            // Refused work never enters the queue but counts as done, so `step` reports it like
            // any other failure, in a later frame.
            work->done = true;
        } else {
            waitingBytes += work->bytes.size();
            queue.push_back(work);
        }
        if (workers.empty()) {
            for (int count = 0; count < WORKERS; ++count) workers.emplace_back([this] { runWorker(); });
        }
    }
    wake.notify_one();
    PictureRequest handle;
    handle.id = requests
                    .add({.frame = engine().frameCount,
                          .owner = owner,
                          .name = std::move(name),
                          .callback = std::move(callback),
                          .work = std::move(work)})
                    .id;
    return handle;
}

bool PictureDecoder::busy() const {
    return !requests.live().empty();
}

void PictureDecoder::wait() {
    std::unique_lock lock(mutex);
    // Both conditions are needed, as a picture being decoded has already left the queue.
    finished.wait(lock, [this] { return queue.empty() && working == 0; });
}

void PictureDecoder::step() {
    requests.walk([this](Request& request) {
        // Even work that is done at once waits for another frame, so a callback never runs in the
        // frame that asked for it.
        if (request.frame == engine().frameCount) return;
        {
            const std::scoped_lock lock(mutex);
            // Once this is seen under the lock, the worker no longer touches the result, so it is
            // used below without locking.
            if (!request.work->done) return;
        }
        // Clearing the owner before the callback runs marks the request as answered.
        const Tracked& owner = *std::exchange(request.owner, nullptr);
        DecodedPicture& decoded = request.work->result;
        // A problem doesn't rule out a bitmap: what a finishing step complains of is logged, and
        // the picture is still delivered.
        if (!decoded.problem.empty()) Log::warning("{}: {}", request.name, decoded.problem);
        const Asset<Texture> texture =
            decoded.bitmap ? Texture::fromBitmap(std::move(*decoded.bitmap)) : nullptr;
        guarded(owner, [&] { request.callback(texture); });
    });
}

PictureDecoder::Request* PictureDecoder::findPending(uint64_t id) {
    return requests.find(id);
}

void PictureDecoder::runWorker() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return quitting || !queue.empty(); });
        // Tested before the queue is touched, so work still waiting at the end is dropped.
        if (quitting) return;
        const std::shared_ptr<Work> work = std::move(queue.front());
        queue.pop_front();
        // Taken off before a file's bytes are read into the Work; later, more would be subtracted
        // than `add` had counted.
        waitingBytes -= work->bytes.size();
        // Counted under the same lock that empties the queue, so `wait` can't find the work in
        // neither place.
        ++working;
        lock.unlock();

        DecodedPicture decoded;
        try {
            if (!work->file.empty()) decoded.problem = readPicture(work->file, work->bytes);
            if (decoded.problem.empty()) decoded = decodePicture(work->bytes, work->fit, work->stop);
            // The file's bytes may be many times what is shown, and a finishing step may wait for the disk.
            work->bytes = {};
            if (decoded.bitmap && work->finish && !work->stop) {
                // A lock of its own, so a slow step holds up other finishing steps but not the
                // queue or the frame.
                const std::scoped_lock one(finishing);
                decoded.problem = work->finish(*decoded.bitmap);
            }
        } catch (const std::exception& failure) {  // as a lack of memory
            // An exception that left the thread's function would end the whole program.
            decoded = {.problem = failure.what()};
        }
        work->bytes = {};

        lock.lock();
        work->result = std::move(decoded);
        // Set together with the result under the lock, which is what lets `step` trust the flag.
        work->done = true;
        --working;
        finished.notify_all();
    }
}

PictureDecoder& pictures() {
    return engine().state<PictureDecoder>();
}
