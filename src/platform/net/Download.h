#pragma once

#include <memory>
#include <string>

struct WebResponse {
    /// Empty unless the request succeeded.
    std::string body;
    /// Why it failed. An answer with another status than 2xx is a failure.
    std::string error;

    bool ok() const { return error.empty(); }
};

struct WebLimits {
    size_t bytes = 8 << 20;
    /// Seconds of real time: in all, and without a byte arriving.
    double seconds = 20;
    double silence = 5;
};

/// One HTTP GET, which ends when this goes. Game code uses `web().get`.
class Download {
public:
    Download(const std::string& address, WebLimits limits);
    /// One that has failed already.
    explicit Download(std::string error);
    ~Download();

    /// Takes what has arrived, without waiting. True once the response is there.
    bool poll();
    /// Sleeps until there is something to take, or for a few milliseconds.
    void rest();
    WebResponse takeResponse() { return std::move(response); }

private:
    class Transfer;

    WebResponse response;
    std::unique_ptr<Transfer> transfer;
};
