#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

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
class Web {
public:
    using Callback = std::function<void(const WebResponse&)>;

    /// The maker's web server, as "https://host" or just "host". While this is empty every request fails,
    /// whatever its address, and nothing leaves the machine.
    std::string server;
    /// Of the requests that `get` begins.
    WebLimits limits;

    /// The full address of a path on that server, such as "/other-apps/".
    std::string address(std::string_view path) const;

    /// Calls `callback` exactly once, in a later frame, unless `owner` is gone by then.
    WebRequest get(const Tracked& owner, const std::string& address, Callback callback);
    /// The same request for one who polls it.
    std::unique_ptr<Download> download(const std::string& address, WebLimits ownLimits) const;

    /// Whether any callback is still to be called.
    bool busy() const;
    /// For a simulated clock: blocks until every open request has ended. The next frame calls the callbacks.
    void wait();

    /// The engine's frame calls this.
    void step();

private:
    friend class WebRequest;

    struct Request {
        uint64_t id;
        uint64_t frame;
        Ref<const Tracked> owner;
        Callback callback;
        std::unique_ptr<Download> download;
    };

    Request* findPending(uint64_t id);

    std::list<Request> requests;
    uint64_t lastId = 0;
};

Web& web();
