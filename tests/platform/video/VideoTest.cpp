/*
 * Plays short films from a loopback server or the content folder and checks the events, pixels and
 * sound that result, as well as how quickly a video lets go. The fixture gives `player` a film to
 * reach in either way and writes what it reports into `events`, in order; full screen videos add
 * their end to the same list. Tests run the engine through `runUntilEvents` or `runOnlineFor` and
 * then compare the list. The sound tests listen at the output, where each video has a stream of
 * its own.
 */
#include <chrono>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/net/Web.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/video/DecodingThread.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/Videos.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/SoundRecorder.h"
#include "support/TestVideo.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// What a sound output is given, video by video.
class StreamCounter final : public SoundOutput {
public:
    void follow(std::span<const Sound>) override {}
    void pauseClips(bool) override {}
    void stream(const void* owner, std::span<const int16_t> samples) override {
        given[owner] += samples.size();
    }
    // Erases the entry instead of zeroing it, so the size of the map is the number of videos that
    // still have a stream.
    void clearStream(const void* owner) override { given.erase(owner); }

    std::map<const void*, size_t> given;
};

Seconds timeOf(const std::function<void()>& action) {
    const Clock::time_point start = Clock::now();
    action();
    return Clock::now() - start;
}

/// Codecs keep colours only roughly.
std::string colorOf(Pixel pixel) {
    if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) return "white";
    if (pixel.r > 200 && pixel.b < 50) return "red";
    return pixel.b > 200 && pixel.r < 50 ? "blue" : "other";
}

class VideoTest : public EngineTest {
protected:
    // The subscriptions belong to `owner` and not to the player's object, so a test can delete
    // either one without the other.
    VideoTest() {
        web().server = server.address();
        server.serve("/film.mp4", testVideo());
        provide("videos/film.mp4", testVideo());
        player->onPrepared.subscribe(*owner, [this] { events.emplace_back("prepared"); });
        player->onCompleted.subscribe(*owner, [this] { events.emplace_back("completed"); });
        player->onError.subscribe(*owner, [this] { events.emplace_back("error"); });
    }

    // The count includes events already in the list: after "prepared", waiting for the next one
    // takes 2. False means that time ran out first.
    bool runUntilEvents(size_t count) {
        return runOnlineUntil([&] { return events.size() >= count; });
    }
    // The condition never holds, so the time limit ends the run.
    static void runOnlineFor(double seconds) {
        runOnlineUntil([] { return false; }, seconds);
    }
    void playFullScreen(VideoSource source) {
        videos().playFullScreen(*owner, std::move(source), [this] { events.emplace_back("ended"); });
    }

    LoopbackServer server;
    const Ref<Object> owner = Object::create("owner");
    const Ref<VideoPlayer> player = Object::create("player").add<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoTest, APlayerPreparesAWebVideoAndPlaysItIntoItsTexture) {
    // Fetched before there is a source: the film has to appear in this same texture later.
    const Asset<Texture> texture = player->texture();
    player->source.url = server.address("/film.mp4");
    player->prepare();
    // Twice the length of the film, so a player that started by itself would have completed by
    // now.
    runOnlineFor(2);
    ASSERT_THAT(events, ElementsAre("prepared"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->format().frameCount, 10);
    EXPECT_EQ(player->format().frameRate, 10);
    ASSERT_EQ(texture->size(), Vec2(64, 48));

    player->play();
    const double start = now();
    runOnlineFor(0.4);
    EXPECT_TRUE(player->isPlaying());
    // At ten frames a second the picture changes with the sixth frame, at 0.5 seconds. The two
    // looks, at 0.4 and 0.55, fall on either side of it.
    EXPECT_EQ(colorOf(texture->readPixels().at(30, 5)), "red");
    runOnlineFor(0.15);
    EXPECT_EQ(colorOf(texture->readPixels().at(30, 5)), "blue");
    runUntilEvents(2);
    EXPECT_THAT(events, ElementsAre("prepared", "completed"));
    EXPECT_NEAR(since(start), 1, 2 * FRAME);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoTest, AVideoThatCantBeHadIsOneErrorEvent) {
    const std::string film = testVideo();
    const std::string file = content().locate("videos/film.mp4");
    // Everything up to and including the "mdat" tag stays intact. "/noise" then has the right
    // length but filler for media data, and "/half" ends midway through that data.
    const size_t headerSize = film.find("mdat") + 4;
    server.serve("/page", "<html>Sorry</html>");
    server.serve("/noise", film.substr(0, headerSize) + std::string(film.size() - headerSize, '\x55'));
    server.serve("/half", film.substr(0, (headerSize + film.size()) / 2));
    // The list and the redirect are served from the web but point at a local file that exists.
    // They must fail because a web address may not lead there, not because the file is absent.
    server.serve("/list",
                 "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + file + "\n#EXT-X-ENDLIST\n");
    server.redirect("/away", "file://" + file);
    server.flood("/flood");
    server.stall("/stall");

    std::vector<VideoSource> sources{
        {.url = "file://" + file}, {.url = "videos/film.mp4"}, {.file = "none.mp4"}};
    for (const char* path : {"/missing", "/page", "/noise", "/half", "/list", "/away", "/flood", "/stall"}) {
        sources.push_back({.url = server.address(path)});
    }
    for (const VideoSource& source : sources) {
        // Starting from an empty list shows that each source gives a single error, with no
        // "prepared" before it.
        events.clear();
        player->source = source;
        player->play();
        runOnlineFor(0.1);
        EXPECT_THAT(events, ElementsAre("error")) << source.url;
        // The source given as a file has an empty url, so for that one this checks just the
        // beginning of the message.
        EXPECT_THAT(logged.back(), HasSubstr("can't play the video " + source.url));
    }
}

TEST_F(VideoTest, APlayerMayBeDeletedByItsOwnEvent) {
    player->source.file = "videos/film.mp4";
    // The player goes while it is reporting, with `play` still waiting for the preparation. Two
    // seconds would be enough for "completed" or an error to follow, and neither may.
    player->onPrepared.subscribe(*owner, [&] { player->object().destroy(); });
    player->play();
    runOnlineFor(2);
    EXPECT_THAT(events, ElementsAre("prepared"));
}

TEST_F(VideoTest, AFullScreenVideoFillsTheScreenWhileTheGameStands) {
    // The screen is 4:1 and the film 4:3, so film colours in two opposite corners show that no
    // bars are left.
    screen().width = 400;
    screen().height = 100;
    playFullScreen({.url = server.address("/film.mp4")});
    runFrames();
    EXPECT_EQ(colorOf(graphics().screenshot().at(0, 0)), "white");

    // A touch during the film, which the game must not find among its touches afterwards.
    finger.tap({0, 0});
    runOnlineFor(0.7);
    const Bitmap shot = graphics().screenshot();
    EXPECT_EQ(colorOf(shot.at(0, 0)), "blue");
    EXPECT_EQ(colorOf(shot.at(399, 99)), "red");
    EXPECT_EQ(now(), 0);

    ASSERT_TRUE(runUntilEvents(1));
    // Real time has passed by the length of the film, while the game's clock and frame count
    // haven't moved.
    EXPECT_NEAR(realNow(), 1, 0.15);
    EXPECT_EQ(engine().frameCount, 0u);
    EXPECT_TRUE(input().touches().empty());
    EXPECT_EQ(colorOf(graphics().screenshot().at(0, 0)), "other");
}

TEST_F(VideoTest, WithoutAServerAFullScreenVideoEndsInItsFirstFrame) {
    web().server = "";
    playFullScreen({.url = server.address("/film.mp4")});
    // The end is reported from a frame, not from within the call, so the caller can finish its own
    // work first.
    EXPECT_TRUE(events.empty());
    runFrames();
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_EQ(engine().frameCount, 0u);

    playFullScreen({.url = server.address("/film.mp4")});
    // With the owner gone its callback must not run, so the list still has the one entry.
    owner->destroy();
    runFrames(2);
    EXPECT_THAT(events, ElementsAre("ended"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(VideoTest, FullScreenVideosTakeTurnsAndTheEndOfOneMayAskForAnother) {
    web().server = "";
    const VideoSource film = {.url = server.address("/film.mp4")};
    videos().playFullScreen(*owner, film, [&] {
        events.emplace_back("first");
        // Asked for while the second is already waiting, so it goes behind that one.
        videos().playFullScreen(*owner, film, [&] { events.emplace_back("third"); });
    });
    videos().playFullScreen(*owner, film, [&] { events.emplace_back("second"); });
    const std::vector<std::vector<std::string>> afterEachFrame = {
        {"first"}, {"first", "second"}, {"first", "second", "third"}};
    // One video ends per frame. If a request made in a callback ran at once, "third" would come
    // before "second".
    for (const std::vector<std::string>& ended : afterEachFrame) {
        runFrames();
        EXPECT_EQ(events, ended);
    }
    EXPECT_FALSE(videos().coversScreen());
}

TEST_F(VideoTest, AFullScreenVideoIsHeardInPlaceOfTheGame) {
    const SoundRecorder device(dataFolder.path() / "sound");
    playFullScreen({.file = "videos/film.mp4"});
    EXPECT_TRUE(device.hearsSound());
    runUntilEvents(1);
    EXPECT_TRUE(device.hearsSilence());

    load(R"(<object><AudioSource clip="music/sea" playOnAwake="true"/></object>)");
    EXPECT_TRUE(device.hearsSound());
    // This video never gets any data and so makes no sound itself. Silence now means that the
    // game's music is held back.
    server.stall("/stall");
    playFullScreen({.url = server.address("/stall")});
    EXPECT_TRUE(device.hearsSilence());
    // Stopping the server makes the video fail, and a failure must give the sound back just as a
    // normal end does.
    server.stop();
    EXPECT_TRUE(device.hearsSound());
}

TEST_F(VideoTest, OnlyTheKindsOfVideoThatTheGameNeedsArePlayed) {
    const std::vector<std::pair<std::string, std::string>> kinds{{"kind-vp9-opus.webm", "prepared"},
                                                                 {"kind-mpeg4-aac.mp4", "error"},
                                                                 {"kind-h264-ac3.mp4", "error"},
                                                                 {"kind-h264-aac.ts", "error"}};
    for (const auto& [name, outcome] : kinds) {
        server.serve("/" + name, readBesideProgram(name.c_str()));
        events.clear();
        player->source = {.url = server.address("/" + name)};
        player->prepare();
        runUntilEvents(1);
        EXPECT_THAT(events, ElementsAre(outcome)) << name;
    }
    // The log is kept through the whole loop, so the reasons for both refusals can be looked up
    // afterwards.
    EXPECT_THAT(logged, Contains(HasSubstr("kind-mpeg4-aac.mp4: the game doesn't play mpeg4")));
    EXPECT_THAT(logged, Contains(HasSubstr("kind-h264-ac3.mp4: the game doesn't play ac3")));
}

// Each ending is timed while the decoding thread is at work: the caller may not be held up for
// more than a frame, and the thread itself has to be gone within another tenth of a second.
TEST_F(VideoTest, AVideoLetsGoAtOnceWhileItsSoundIsDecoded) {
    provide("videos/long.mp4", readBesideProgram("long-video.mp4"));
    provide("scenes/next.xml", "<scene/>");
    // What the same takes without a video.
    const Seconds restarting = timeOf([this] { restart(); });

    const std::vector<std::pair<std::string, std::function<void(VideoPlayer&)>>> endings{
        {"stopping", [](VideoPlayer& film) { film.stop(); }},
        {"deleting",
         [](VideoPlayer& film) {
             film.object().destroy();
             runFrames();
         }},
        {"a scene change",
         [](VideoPlayer&) {
             content().loadScene("next", SceneLoad::Mode::Single);
             runFrames(2);
         }},
        {"quitting", [this](VideoPlayer&) { restart(); }},
    };
    // Each round makes a new player, since the endings destroy or stop the one before. Quitting
    // comes last because it restarts the engine.
    for (const auto& [ending, end] : endings) {
        const Ref<VideoPlayer> film = Object::create("film").add<VideoPlayer>();
        film->source.file = "videos/long.mp4";
        film->play();
        runFrames();
        // Real time, not game time: the decoding thread runs beside the frames and has to be in
        // the middle of its work when the ending comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_FALSE(film->isPrepared()) << "the sound should take longer than this to decode";

        const Seconds taken = timeOf([&] { end(*film); });
        // A restart takes time of its own, so quitting is allowed what was measured without a
        // video, plus the same single frame.
        EXPECT_LT(taken.count(), (ending == "quitting" ? restarting.count() : 0) + FRAME) << ending;
        EXPECT_TRUE(DecodingThread::awaitAllEnded(Seconds(0.1))) << ending;
    }
}

TEST_F(VideoTest, EndingOneVideoLeavesTheSoundOfAnother) {
    auto counter = std::make_unique<StreamCounter>();
    // Taken before the counter is handed over. Moving the pointer leaves the object where it is,
    // so the reference holds for as long as the audio keeps its output.
    const std::map<const void*, size_t>& given = counter->given;
    audio().attach(std::move(counter));
    provide("videos/other.mp4", testVideo());
    const Ref<VideoPlayer> other = Object::create("other").add<VideoPlayer>();
    player->source.file = "videos/film.mp4";
    other->source.file = "videos/other.mp4";
    player->play();
    other->play();
    runOnlineFor(0.3);
    ASSERT_EQ(given.size(), 2u);

    player->stop();
    // No frame runs in between: stopping has to clear the stream at once, and just that one.
    ASSERT_EQ(given.size(), 1u);
    // One entry is left, so the first is the other video's.
    const size_t before = given.begin()->second;
    runOnlineFor(0.3);
    ASSERT_EQ(given.size(), 1u);
    // The remaining stream must go on at its normal pace: 0.3 seconds' worth of samples, give or
    // take 0.05.
    EXPECT_NEAR(given.begin()->second - before, 0.3 * SAMPLE_RATE, 0.05 * SAMPLE_RATE);
}

}  // namespace
