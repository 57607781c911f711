/*
 * Runs the game's requests a few at a time and hands their answers to callbacks. `get` puts a
 * request into `waiting`, `startWaiting` moves it to `started` when there is a place, and `step`
 * delivers what has ended and fills the places that came free. A `WebRequest` holds only an id,
 * which is looked up in both lists because the request moves between them.
 */
#include "platform/net/Web.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/base/Strings.h"

bool WebRequest::pending() const {
    return web().findPending(id) != nullptr;
}

void WebRequest::cancel() {
    if (Web::Request* request = web().findPending(id)) request->owner = nullptr;
}

std::string Web::address(std::string_view path) const {
    std::string root = contains(server, "://") ? server : "http://" + server;
    // One closing slash goes, so "host/" and "/scores" don't meet in a double one. With no server
    // the root is only the scheme, which keeps its slashes.
    if (!server.empty() && root.ends_with('/')) root.pop_back();
    return root.append(path);
}

WebRequest Web::get(const Tracked& owner, const std::string& address, Callback callback) {
    WebRequest handle;
    handle.id = waiting
                    .add({.frame = engine().frameCount,
                          .owner = owner,
                          .callback = std::move(callback),
                          .address = address,
                          .limits = limits})
                    .id;
    // The id is taken before this, since the request may leave `waiting` here.
    startWaiting();
    return handle;
}

std::unique_ptr<Download> Web::download(const std::string& address, WebLimits ownLimits) const {
    // A download that has failed already spares callers a null check and reaches them like any
    // other failure.
    if (server.empty()) return std::make_unique<Download>("no server is set");
    return std::make_unique<Download>(address, ownLimits);
}

bool Web::busy() const {
    return !started.live().empty() || !waiting.live().empty();
}

size_t Web::transfers() const {
    // A cancelled transfer holds its place until it leaves.
    return std::ranges::count(started.held(), false, &Request::done);
}

void Web::startWaiting() {
    while (transfers() < MOST_TRANSFERS) {
        std::optional<Request> request = waiting.takeFirst();
        if (!request) return;
        request->download = download(request->address, request->limits);
        // One that can't begin, as without a server, ends here and takes no place.
        poll(*request);
        // Added even if it has ended, so that `step` can deliver its failure.
        started.add(std::move(*request));
    }
}

bool Web::poll(Request& request) {
    if (!request.done) request.done = request.download->poll();
    return request.done;
}

// Polls what has started until it has all ended, and leaves the callbacks to `step`. It rests on
// one open transfer only, but for a few milliseconds at most, so the others get their turn soon.
void Web::wait() {
    while (true) {
        Download* open = nullptr;
        started.walk([&](Request& request) {
            if (!poll(request)) open = request.download.get();
        });
        if (!open) return;
        open->rest();
    }
}

void Web::step() {
    // A callback may ask again, which may start a transfer that waited. If that one has its answer already,
    // it gives it in this step too.
    started.walk<Newcomers::Visited>([](Request& request) {
        // A request made in this frame is passed over, so a callback doesn't run in the frame that
        // asked.
        if (request.frame == engine().frameCount || !poll(request)) return;
        const Tracked& owner = *std::exchange(request.owner, nullptr);
        // Owner and callback leave the request before the call, because the callback may itself
        // call `get`, which can add to the list being walked.
        const Callback callback = std::move(request.callback);
        guarded(owner, [&] { callback(request.download->takeResponse()); });
    });
    startWaiting();
}

Web::Request* Web::findPending(uint64_t id) {
    Request* found = started.find(id);
    return found ? found : waiting.find(id);
}

Web& web() {
    return engine().state<Web>();
}
