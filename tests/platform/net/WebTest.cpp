/*
 * Checks web requests against a server on this machine: what they bring back, how they fail, how
 * many run at once and when their callbacks come. A request is made for an owner, waits if too
 * many transfers are running, and is answered from a later frame, never from within `get`. Most
 * tests therefore ask first, then run frames until the answer is there.
 */
#include "platform/net/Web.h"

#include <chrono>

#include "platform/base/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebTest : public EngineTest {
protected:
    WebTest() {
        web().server = server.address();
        server.serve("/hello", "hello");
    }

    // Fetches one address and insists on exactly one answer: none before `get` returns, and no
    // second one in the two frames after the transfer has ended.
    WebResponse fetch(const std::string& address) {
        std::vector<WebResponse> responses;
        web().get(*owner, address, [&](const WebResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty());
        EXPECT_TRUE(runOnlineUntil([] { return !web().busy(); }));
        runFrames(2);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    LoopbackServer server;
    Ref<Object> owner = Object::create("owner");
};

TEST_F(WebTest, FetchesBytesThroughARedirectWhateverProxyIsSet) {
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    const std::string bytes = std::string("\0\xff", 2) + std::string(1 << 20, 'b');
    server.serve("/new", bytes);
    server.redirect("/old", "/new");
    // Nothing is expected to listen on this port, so a request that obeyed the proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const WebResponse response = fetch(web().address("/old"));
    unsetenv("http_proxy");
    EXPECT_EQ(response.error, "");
    // Compared this way so that a failure does not print a megabyte.
    EXPECT_TRUE(response.body == bytes);
}

TEST_F(WebTest, BadServersAndAddressesFailWithoutABody) {
    const std::string file = "file://" + (dataFolder.path() / "secret").string();
    // The file really exists, so a fetch that followed the address would bring back its text
    // rather than fail for want of a file.
    replaceFile(dataFolder.path() / "secret", "secret");
    server.serve("/broken", "an error page", 500);
    server.stall("/stall");
    server.flood("/flood");
    server.trickle("/trickle");
    server.cutOff("/cut", "half of this is missing");
    server.redirect("/file", file);
    server.redirect("/ftp", "ftp://127.0.0.1:1/");
    server.redirect("/circle", "/circle");

    const std::pair<std::string, const char*> cases[] = {
        {server.address("/missing"), "404"},      {server.address("/broken"), "500"},
        {server.address("/stall"), "silent"},     {server.address("/flood"), "too large"},
        {server.address("/trickle"), "too long"}, {server.address("/cut"), "partial"},
        {server.address("/circle"), "redirects"}, {server.address("/file"), "protocol"},
        {server.address("/ftp"), "protocol"},     {file, "protocol"},
        {"http://127.0.0.1:1/", "connect"},       {"", "URL"},
    };
    // Each limit has its own case: the flood passes the bytes, the stall is silent for 0.6 seconds
    // before the full second is over, and the trickle is never silent that long but runs out of
    // time.
    web().limits = {.bytes = 100'000, .seconds = 1, .silence = 0.6};
    for (const auto& [address, reason] : cases) {
        const WebResponse response = fetch(address);
        EXPECT_THAT(response.error, HasSubstr(reason)) << address;
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST_F(WebTest, WithoutAServerNothingLeavesTheMachine) {
    web().server = "";
    EXPECT_FALSE(fetch(server.address("/hello")).ok());
    // Nor does any wait its turn.
    int failed = 0;
    for (int i = 0; i < 100; ++i) {
        web().get(*owner, server.address("/hello"),
                  [&](const WebResponse& response) { failed += !response.ok(); });
    }
    // One frame is enough for all hundred failures, so none is held back until a transfer is free.
    runFrames();
    EXPECT_EQ(failed, 100);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebTest, AFewTransfersRunAtOnceWhileTheOthersWaitWithoutCost) {
    server.stall("/stall");
    std::vector<WebRequest> stalled;
    for (int i = 0; i < 3000; ++i) {
        stalled.push_back(web().get(*owner, server.address("/stall"), [](const WebResponse&) { FAIL(); }));
    }
    // Lets the first transfers start, so that the timing below covers only frames in which
    // requests wait.
    runFrames(10);
    const auto began = std::chrono::steady_clock::now();
    runFrames(60);
    const double frameSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
    EXPECT_LT(frameSeconds, 0.002);
    EXPECT_EQ(web().transfers(), Web::MOST_TRANSFERS);
    // Not an exact count, as the server may not have seen every started transfer yet.
    EXPECT_LE(server.requests().size(), Web::MOST_TRANSFERS);
    EXPECT_TRUE(stalled.back().pending());
    // Frees the transfers for the requests below; a cancelled request must not call back, or
    // `FAIL` would run.
    for (WebRequest& request : stalled) request.cancel();

    // In the order in which they were asked for.
    std::vector<int> answered;
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        web().get(*owner, server.address("/hello"), [&, i](const WebResponse& response) {
            if (response.body == "hello") answered.push_back(i);
        });
    }
    EXPECT_TRUE(runOnlineUntil([&] {
        most = std::max(most, web().transfers());
        return answered.size() == 40;
    }));
    EXPECT_EQ(most, Web::MOST_TRANSFERS);
    EXPECT_TRUE(std::ranges::is_sorted(answered));
}

TEST_F(WebTest, AStalledRequestHoldsUpNoFrameAndCanBeCancelled) {
    server.stall("/stall");
    WebRequest request = web().get(*owner, server.address("/stall"), [](const WebResponse&) { FAIL(); });
    runFrames(100);
    EXPECT_TRUE(request.pending());
    request.cancel();
    EXPECT_FALSE(request.pending());
    // Holds at once, before another frame has run.
    EXPECT_FALSE(web().busy());
    runFrames();
}

TEST_F(WebTest, CallbacksEndWithTheirOwnerAndMayDeleteAndAskAgain) {
    const std::string address = server.address("/hello");
    const Ref<Object> other = Object::create("other");
    uint64_t askedIn = 0;
    uint64_t answeredIn = 0;
    web().get(*owner, address, [&](const WebResponse&) {
        // The callback goes on after its own owner is gone, so it uses only the test's locals and
        // asks for `other`. The second request of the destroyed owner must stay unanswered.
        owner->destroy();
        askedIn = engine().frameCount;
        web().server = "";
        web().get(*other, address, [&](const WebResponse&) { answeredIn = engine().frameCount; });
    });
    web().get(*owner, address, [](const WebResponse&) { FAIL(); });

    EXPECT_TRUE(runOnlineUntil([&] { return answeredIn != 0; }));
    // A request made inside a callback is answered in the next frame, even if it fails at once.
    EXPECT_EQ(answeredIn, askedIn + 1);
}

TEST_F(WebTest, ARequestThatWaitedAndThatACallbackLetsStartAnswersInTheSameStepWhenItCan) {
    const std::string address = server.address("/hello");
    std::vector<std::string> answered;
    const auto note = [&](const char* name) {
        // `name` is copied because the parameter is gone by the time the answer comes.
        return [&, name](const WebResponse&) { answered.emplace_back(name); };
    };
    bool asked = false;
    // Takes up every transfer, so the request after the loop has to wait. The first answer frees a
    // place, in which the waiting request starts, fails and is answered in the same step; the one
    // asked from the callback comes a frame later.
    for (size_t i = 0; i < Web::MOST_TRANSFERS; ++i) {
        web().get(*owner, address, [&](const WebResponse&) {
            if (std::exchange(asked, true)) return;
            web().server = "";  // so what starts from now on fails at once
            web().get(*owner, address, note("asked meanwhile"));
        });
    }
    web().get(*owner, address, note("waited"));

    EXPECT_TRUE(runOnlineUntil([&] { return asked; }));
    EXPECT_THAT(answered, ElementsAre("waited"));
    runFrames();
    EXPECT_THAT(answered, ElementsAre("waited", "asked meanwhile"));
}

}  // namespace
