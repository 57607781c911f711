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
    if (!server.empty() && root.ends_with('/')) root.pop_back();
    return root.append(path);
}

WebRequest Web::get(const Tracked& owner, const std::string& address, Callback callback) {
    WebRequest handle;
    handle.id = ++lastId;
    waiting.push_back({.id = handle.id,
                       .frame = engine().frameCount,
                       .owner = owner,
                       .callback = std::move(callback),
                       .address = address,
                       .limits = limits});
    startWaiting();
    return handle;
}

std::unique_ptr<Download> Web::download(const std::string& address, WebLimits ownLimits) const {
    if (server.empty()) return std::make_unique<Download>("no server is set");
    return std::make_unique<Download>(address, ownLimits);
}

bool Web::busy() const {
    const auto isOwned = [](const Request& request) { return bool(request.owner); };
    return std::ranges::any_of(started, isOwned) || std::ranges::any_of(waiting, isOwned);
}

size_t Web::transfers() const {
    return std::ranges::count(started, false, &Request::done);
}

void Web::startWaiting() {
    while (transfers() < MOST_TRANSFERS && !waiting.empty()) {
        Request request = std::move(waiting.front());
        waiting.pop_front();
        if (!request.owner) continue;
        request.download = download(request.address, request.limits);
        // One that can't begin, as without a server, ends here and takes no place.
        poll(request);
        started.push_back(std::move(request));
    }
}

bool Web::poll(Request& request) {
    if (!request.done) request.done = request.download->poll();
    return request.done;
}

void Web::wait() {
    while (true) {
        Download* open = nullptr;
        for (Request& request : started) {
            if (request.owner && !poll(request)) open = request.download.get();
        }
        if (!open) return;
        open->rest();
    }
}

void Web::step() {
    // By position, since a callback may ask again, which may start a transfer.
    for (size_t i = 0; i < started.size(); ++i) {
        Request& request = started[i];
        if (!request.owner || request.frame == engine().frameCount || !poll(request)) continue;
        const Tracked& owner = *std::exchange(request.owner, nullptr);
        const Callback callback = std::move(request.callback);
        const WebResponse response = request.download->takeResponse();
        guarded(owner, [&] { callback(response); });
    }
    std::erase_if(started, [](const Request& request) { return !request.owner; });
    startWaiting();
}

Web::Request* Web::findPending(uint64_t id) {
    const auto findIn = [id](auto& requests) -> Request* {
        const auto found = std::ranges::find(requests, id, &Request::id);
        return found != requests.end() && found->owner ? &*found : nullptr;
    };
    Request* found = findIn(started);
    return found ? found : findIn(waiting);
}

Web& web() {
    return engine().state<Web>();
}
