/*
 * Runs an HTTP server on a thread of its own for tests, with answers that can be slow, broken or
 * endless. Each path is mapped to a function that fills in the response; a request is noted and
 * its function looked up under a mutex, then run with the mutex released. The test's thread and
 * the server's threads meet only in `State`, through that mutex and the `stopping` flag.
 * `runOnlineUntil` is the other half: it drives the engine while such requests are under way.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include "platform/Engine.h"
#include "platform/net/Web.h"
#include "platform/render/PictureDecoder.h"
#include "platform/video/Videos.h"

namespace {

using namespace std::chrono_literals;
using Answer = std::function<void(httplib::Response&)>;

constexpr const char* HOST = "127.0.0.1";
constexpr const char* BYTES = "application/octet-stream";

Answer endless(size_t chunkSize, std::chrono::milliseconds pause) {
    // The provider runs after this function has returned, so it holds its own copy of the chunk. A
    // failed write returns false, which ends the response once the client has gone.
    return [=](httplib::Response& response) {
        response.set_chunked_content_provider(
            BYTES, [pause, chunk = std::string(chunkSize, 'x')](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(pause);
                return sink.write(chunk.data(), chunk.size());
            });
    };
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;

    // Guards `answers` and `requests`, which the test changes and reads while server threads use
    // them.
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    // Returns a copy of the answer, so that the lock is gone before the answer runs. A stalled
    // answer would otherwise block every other request, and `set` and `requests` too.
    Answer answerTo(const std::string& path) {
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        if (answers.contains(path)) return answers[path];
        return [](httplib::Response& response) { response.status = 404; };
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->answerTo(request.path)(response);
    });
    state->server.set_keep_alive_max_count(1);  // or stopping would wait for idle connections
    state->port = state->server.bind_to_any_port(HOST);
    // A negative port means that binding failed.
    if (state->port < 0) throw std::runtime_error("no port for the loopback server");
    // The port is bound before the thread starts, so `address` is right as soon as the constructor
    // returns. The loop below waits for the server to run, because stopping one that isn't running
    // yet has no effect and the join would then hang.
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::address(const std::string& path) const {
    return std::string("http://") + HOST + ":" + std::to_string(state->port) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
    state->set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, BYTES);
    });
}

void LoopbackServer::redirect(const std::string& path, std::string to) {
    state->set(path, [to = std::move(to)](httplib::Response& response) { response.set_redirect(to); });
}

void LoopbackServer::stall(const std::string& path) {
    // Blocks the server's thread while `stopping` is false; only `stop` ends it.
    state->set(path, [this](httplib::Response&) { state->stopping.wait(false); });
}

void LoopbackServer::flood(const std::string& path) {
    state->set(path, endless(64 << 10, 0ms));
}

void LoopbackServer::trickle(const std::string& path) {
    state->set(path, endless(1, 10ms));
}

void LoopbackServer::cutOff(const std::string& path, std::string body) {
    state->set(path, [body = std::move(body)](httplib::Response& response) {
        // The full size is promised, half is sent, and false breaks the connection off: of a body
        // of 10 bytes, 5 arrive. The provider outlives this call and so copies the body.
        response.set_content_provider(body.size(), BYTES, [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    });
}

void LoopbackServer::stop() {
    // The destructor calls this again after an explicit `stop`; the exchange lets only the first
    // call through, since a thread can be joined only once.
    if (state->stopping.exchange(true)) return;
    // Stalled answers have to wake before the join, or their threads would never finish.
    state->stopping.notify_all();
    state->server.stop();
    state->thread.join();
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

bool runOnlineUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds returns true without a
    // frame, even with zero seconds.
    for (const double end = realNow() + seconds; !condition();) {
        if (realNow() >= end) return false;
        web().wait();
        pictures().wait();
        videos().wait();
        engine().frame(1.0 / 60);
    }
    return true;
}
