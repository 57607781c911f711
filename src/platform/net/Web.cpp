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
    requests.push_back(
        {handle.id, engine().frameCount, owner, std::move(callback), download(address, limits)});
    return handle;
}

std::unique_ptr<Download> Web::download(const std::string& address, WebLimits ownLimits) const {
    if (server.empty()) return std::make_unique<Download>("no server is set");
    return std::make_unique<Download>(address, ownLimits);
}

bool Web::busy() const {
    return std::ranges::any_of(requests, [](const Request& request) { return bool(request.owner); });
}

void Web::wait() {
    while (true) {
        Download* open = nullptr;
        for (Request& request : requests) {
            if (request.owner && !request.download->poll()) open = request.download.get();
        }
        if (!open) return;
        open->rest();
    }
}

void Web::step() {
    for (Request& request : requests) {
        if (!request.owner || request.frame == engine().frameCount || !request.download->poll()) continue;
        const Tracked& owner = *std::exchange(request.owner, nullptr);
        guarded(owner, [&] { request.callback(request.download->takeResponse()); });
    }
    requests.remove_if([](const Request& request) { return !request.owner; });
}

Web::Request* Web::findPending(uint64_t id) {
    const auto found = std::ranges::find(requests, id, &Request::id);
    return found != requests.end() && found->owner ? &*found : nullptr;
}

Web& web() {
    return engine().state<Web>();
}
