/*
 * Runs one HTTP GET through curl's multi interface, on the caller's thread, and only moves ahead
 * while `poll` runs. A `Download` holds a `Transfer` until there is a result, then swaps it for
 * the response, which closes the transfer. Failures of curl, bad statuses and broken limits all
 * end as a `WebResponse` with an error text.
 */
#include "platform/net/Download.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// This holds for redirects too, so a server can't send the game on to a file or another scheme
// that curl knows.
constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;
constexpr int REST_MILLISECONDS = 5;
/// A longer gap between two polls is the game's own, as in the background, and isn't held against the server.
constexpr double LONGEST_GAP = 0.25;

/// No proxy can reach this machine's own addresses for us.
std::string hostsWithoutProxy() {
    // curl's option replaces the environment's list, so the list is read here and added to the
    // local names. A lone `*` means no proxy for any host, and works only when it stands alone.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

// curl keeps a pointer to this object for `receive`, so it must stay where it is and can't be
// copied.
class Download::Transfer {
public:
    // curl copies the strings it is given, so temporary ones will do.
    Transfer(const std::string& address, WebLimits limits) : limits(limits) {
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        preferCertificateFolder();
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // Or giving up would wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi.get(), easy.get());
    }
    Transfer(const Transfer&) = delete;
    // The easy handle has to leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::optional<WebResponse> poll() {
        // The time is counted before curl runs, because `receive` stamps `lastHeard` with the
        // current age.
        countTime();
        int left = 0;
        curl_multi_perform(multi.get(), &left);
        // The end is looked for before the limits, so an answer that is complete counts even if it
        // came late.
        if (const CURLMsg* end = curl_multi_info_read(multi.get(), &left)) return conclude(end->data.result);
        // `lastHeard` starts at 0 and only bytes of the body move it, so connecting and waiting
        // for the first byte count as silence.
        if (age - lastHeard > limits.silence) return WebResponse{.error = "the server is silent"};
        if (age > limits.seconds) return WebResponse{.error = "the answer takes too long"};
        return std::nullopt;
    }

    void rest() { curl_multi_poll(multi.get(), nullptr, 0, REST_MILLISECONDS, nullptr); }

private:
    // curl's function is variadic and converts nothing, so the value needs the exact type that the
    // option expects, such as `1L` for a long.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    /// Reading the system's whole bundle of certificates stalls a frame; its folder is read as needed.
    void preferCertificateFolder() {
        const char* folder = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &folder);
        // Without a built-in folder the bundle stays, or there would be nothing to check
        // certificates against.
        if (folder) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    // Returning anything but `count` makes curl stop with `CURLE_WRITE_ERROR`, which `conclude`
    // reports as an answer that is too large.
    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.limits.bytes) return CURL_WRITEFUNC_ERROR;
        if (transfer.body.empty()) transfer.reserveBody();
        transfer.body.append(bytes, count);
        transfer.lastHeard = transfer.age;
        return count;
    }

    /// Moving a large body that outgrows its memory would stall a frame.
    void reserveBody() {
        curl_off_t promised = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &promised);
        // The promised size is -1 when the server gives none. The limit caps it, so a huge promise
        // can't claim the memory.
        if (promised > 0) body.reserve(std::min(static_cast<size_t>(promised), limits.bytes));
    }

    void countTime() {
        const Clock::time_point moment = Clock::now();
        // After 30 seconds without a poll, the age grows by only 0.25.
        age += std::min(std::chrono::duration<double>(moment - lastPoll).count(), LONGEST_GAP);
        lastPoll = moment;
    }

    WebResponse conclude(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole-number division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and
        // fails.
        if (status / 100 != 2) return {.error = fmt::format("the server answered {}", status)};
        return {.body = std::move(body)};
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    WebLimits limits;
    std::string body;
    Clock::time_point lastPoll = Clock::now();
    double age = 0;
    double lastHeard = 0;
};

Download::Download(const std::string& address, WebLimits limits)
    : transfer(std::make_unique<Transfer>(address, limits)) {}

Download::Download(std::string error) : response{.error = std::move(error)} {}

Download::~Download() = default;

bool Download::poll() {
    // Without a transfer the response is there already, either because it ended earlier or because
    // it was made as a failure.
    if (!transfer) return true;
    std::optional<WebResponse> result = transfer->poll();
    if (!result) return false;
    response = std::move(*result);
    transfer.reset();
    return true;
}

void Download::rest() {
    if (transfer) transfer->rest();
}
