#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A web server on a free port of this machine: `web().server = server.address()`. Paths begin with "/", and
/// one that it wasn't told of gets a 404. What a path does may be changed at any time.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string address(const std::string& path = "") const;

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string to);
    /// Takes the request and never answers.
    void stall(const std::string& path);
    /// Sends a body that never ends: as fast as it can, or with a pause after each byte.
    void flood(const std::string& path);
    void trickle(const std::string& path);
    /// Hangs up after half of the body that it promised.
    void cutOff(const std::string& path, std::string body);
    /// From now on nothing answers at its address.
    void stop();

    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

/// Runs frames on a simulated clock that waits for open requests and videos. False when `condition` didn't
/// come true within that many seconds of that clock.
bool runOnlineUntil(const std::function<bool()>& condition, double seconds = 10);
