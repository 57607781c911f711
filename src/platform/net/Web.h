#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Entries.h"
#include "platform/base/Ref.h"
#include "platform/net/Download.h"

/// A handle to a request. Dropping the handle doesn't end the request.
class WebRequest {
public:
    /// True until its callback is called.
    bool pending() const;
    /// Its callback is not called.
    void cancel();

private:
    friend class Web;

    uint64_t id = 0;
};

/// Requests over http and https, with verified certificates and limits on size and time.
///
/// A few transfers run at once, and the other requests wait their turn in the order in which they were made.
/// A waiting request costs a frame nothing; a frame polls only the transfers under way.
class Web {
public:
    /// Takes the response, so that a large body can move on to where it is used.
    using Callback = std::function<void(WebResponse)>;

    /// Enough to fetch a list's icons side by side, few enough that a list of thousands stalls no frame.
    static constexpr size_t MOST_TRANSFERS = 6;

    /// The maker's web server, as "https://host" or just "host". While this is empty every request fails,
    /// whatever its address, and nothing leaves the machine.
    std::string server;
    /// Of the requests that `get` begins.
    WebLimits limits;

    /// The full address of a path on that server, such as "/other-apps/".
    std::string address(std::string_view path) const;

    /// Calls `callback` exactly once, in a later frame, unless `owner` is gone by then.
    WebRequest get(const Tracked& owner, const std::string& address, Callback callback);
    /// The same request for one who polls it. It doesn't wait its turn.
    std::unique_ptr<Download> download(const std::string& address, WebLimits ownLimits) const;

    /// Whether any callback is still to be called.
    bool busy() const;
    /// The transfers under way, which never exceed `MOST_TRANSFERS`.
    size_t transfers() const;
    /// For a simulated clock: blocks until every transfer under way has ended. The next frame calls their
    /// callbacks and starts the requests that wait.
    void wait();

    /// The engine's frame calls this. A request that waited and that a callback lets start answers in this
    /// step too, when its answer is there already.
    void step();

private:
    friend class WebRequest;

    struct Request {
        uint64_t id = 0;
        uint64_t frame;
        Ref<const Tracked> owner;
        Callback callback;
        std::string address;
        WebLimits limits;
        /// Absent while the request waits its turn.
        std::unique_ptr<Download> download;
        bool done = false;

        bool live() const { return bool(owner); }
    };

    Request* findPending(uint64_t id);
    void startWaiting();
    /// True once it has an answer to give.
    static bool poll(Request& request);

    /// In the order in which they were made, which gives their ids.
    Entries<Request> waiting;
    /// Under way, or done and not yet answered, with the ids that they had while they waited.
    Entries<Request> started;
};

Web& web();
