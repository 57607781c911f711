// A web server on this machine that answers the game as a careless or hostile maker's server might: with huge
// pictures that are small on the wire, pictures that cost a careless decoder gigabytes, very long lists,
// thousands of ads, or a large video. It is for measuring the game against, and no part of it.

#include <httplib.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "core/ACCOUNT.h"
#include "core/XMLStoreClass.h"
#include "hostile-server/HostilePictures.h"
#include "platform/Engine.h"
#include "platform/base/Files.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/Records.h"
#include "services/OtherApps.h"
#include "services/RecordAds.h"
#include "services/RecordApps.h"

namespace {

enum class Case { Icons, List, Ads, Video, Pictures };

EnumNames<Case> enumNames(Case) {
    return {{"icons", Case::Icons},
            {"list", Case::List},
            {"ads", Case::Ads},
            {"video", Case::Video},
            {"pictures", Case::Pictures}};
}

/// What each picture of the pictures case is: a small one to measure against, or one that costs a careless
/// decoder gigabytes or seconds.
enum class Picture { Small, Chunk, Text, Stream };

EnumNames<Picture> enumNames(Picture) {
    return {{"small", Picture::Small},
            {"chunk", Picture::Chunk},
            {"text", Picture::Text},
            {"stream", Picture::Stream}};
}

constexpr const char* HOST = "127.0.0.1";
constexpr const char* LEVEL_VIDEOS = "/video/norrivel/";
/// The colours of what the game is sent, so that a screenshot tells whether it shows them.
constexpr uint32_t ICON_COLOUR = 0xFF00FF;
constexpr uint32_t STRIP_COLOUR = 0x00FFFF;
/// The game's limit on a download is 32 MiB.
constexpr size_t VIDEO_BYTES_LEAST = 26u << 20, VIDEO_BYTES_MOST = 31u << 20;
/// Of the pictures case: as many apps and own ads, each with a picture of its own kind.
constexpr int PICTURES = 20;
/// Chunks whose length alone would ask for memory: texts, a profile, a palette, the pixels, one unknown.
constexpr std::string_view DECLARED_CHUNKS[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf", "pCAL",
                                                "sCAL", "bKGD", "PLTE", "tRNS", "IDAT", "vpAg", "prVt"};

/// The pictures of a kind in `rgb`, which its icons and strips take in turn. Each is as large as the game
/// would download, nearly.
std::vector<std::string> picturesOf(Picture kind, uint32_t rgb) {
    std::vector<std::string> pictures;
    switch (kind) {
        case Picture::Small: pictures.push_back(hostile::flatPng(64, 64, rgb)); break;
        case Picture::Chunk:
            for (const std::string_view type : DECLARED_CHUNKS)
                pictures.push_back(hostile::declaringChunk(type, 64, 64 << 10));
            break;
        case Picture::Text: pictures.push_back(hostile::packedTexts(64, rgb, 100, 8 << 20)); break;
        case Picture::Stream:
            for (const bool interlaced : {false, true})
                pictures.push_back(hostile::longStream(16, rgb, size_t{1} << 30, interlaced));
            break;
    }
    return pictures;
}

/// About 30 MB of a test picture and a tone, at a constant rate that the encoder fills up to.
std::string makeVideo(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "large.mp4";
    const std::string command = fmt::format(
        "ffmpeg -loglevel error -y -f lavfi -i 'testsrc2=size=640x360:rate=25:duration=30' "
        "-f lavfi -i 'sine=duration=30' -c:v libx264 -preset ultrafast -b:v 8M -minrate 8M -maxrate 8M "
        "-bufsize 1M -x264-params nal-hrd=cbr -pix_fmt yuv420p -ac 2 -movflags faststart '{}'",
        file.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("ffmpeg could not make the video");
    std::string bytes = readFile(file.string()).value();
    if (bytes.size() < VIDEO_BYTES_LEAST || bytes.size() > VIDEO_BYTES_MOST) {
        throw std::runtime_error(fmt::format("the video came out at {} bytes", bytes.size()));
    }
    return bytes;
}

/// The configuration's file as the game reads it, written by the game's own writer.
std::string scrambled(const RecordAds& record) {
    const TemporaryFolder folder;
    const std::filesystem::path name = folder.path() / "ads";
    XMLStoreClass::SaveToEncrypted(record, name.string());
    return readFile(name.string()).value();
}

RecordAppsData app(const std::string& origin, int number, const std::string& icon) {
    return {.app_id = fmt::format("vovu.app{}.hostile", number),
            .app_name = fmt::format("App {}", number),
            .icon_url = icon,
            .about = "An app that the server made up.",
            .googleplay = fmt::format("{}/store/app{}", origin, number)};
}

/// Every path that the game asks for, with what this case answers.
class Answers {
public:
    Answers(Case chosen, Picture kind, const std::string& origin, const std::filesystem::path& scratch) {
        const std::vector<std::string> smallIcon{hostile::flatPng(64, 64, ICON_COLOUR)};
        RecordApps apps;
        RecordAds ads{.ads = std::vector<RecordAdsData>{}};
        // Each takes the pictures in turn.
        const auto addApps = [&](int count, const std::vector<std::string>& icons) {
            for (int number = 0; number < count; ++number) {
                const std::string name = fmt::format("icon-{}.png", number);
                apps.apps.push_back(app(origin, number, name));
                files["/other-apps/" + name] = icons[number % icons.size()];
            }
        };
        const auto addStrips = [&](int count, const std::vector<std::string>& strips) {
            for (int number = 0; number < count; ++number) {
                const std::string picture = fmt::format("/strip/{}.png", number);
                files[picture] = strips[number % strips.size()];
                ads.ads->push_back({.ads_id = fmt::format("ad-{}", number),
                                    .goto_url_android = fmt::format("{}/store/ad-{}", origin, number),
                                    .banner_url = origin + picture,
                                    .banner_delay = 2});
            }
        };

        switch (chosen) {
            case Case::Icons: addApps(300, {hostile::flatPng(4096, 4096, ICON_COLOUR)}); break;
            case Case::List: addApps(5000, smallIcon); break;
            case Case::Ads:
                addStrips(4000, {hostile::flatPng(4096, 4096, STRIP_COLOUR)});
                addApps(3, smallIcon);
                break;
            case Case::Video: {
                video = makeVideo(scratch);
                ads.ads->push_back({.ads_id = "film",
                                    .video_url = origin + "/film.mp4",
                                    .pic_url = origin + "/film.png",
                                    .goto_url_android = origin + "/store/film"});
                files["/film.png"] = hostile::flatPng(1024, 768, STRIP_COLOUR);
                addApps(3, smallIcon);
                break;
            }
            case Case::Pictures:
                addApps(PICTURES, picturesOf(kind, ICON_COLOUR));
                addStrips(PICTURES, picturesOf(kind, STRIP_COLOUR));
                break;
        }
        files["/other-apps/" + std::string(OtherApps::fileNameUrl)] = toXml(apps);
        files["/data-apps/" + std::string(ACCOUNT::APP_ID) + ".ads"] = scrambled(ads);
    }

    void answer(const httplib::Request& request, httplib::Response& response) const {
        if (!video.empty() && (request.path == "/film.mp4" || request.path.starts_with(LEVEL_VIDEOS))) {
            response.set_content(video, "video/mp4");
        } else if (const auto found = files.find(request.path); found != files.end()) {
            response.set_content(found->second, contentTypeOf(request.path));
        } else {
            response.status = 404;
        }
    }

private:
    static const char* contentTypeOf(const std::string& path) {
        if (path.ends_with(".png")) return "image/png";
        if (path.ends_with(".xml")) return "text/xml";
        return "application/octet-stream";
    }

    std::map<std::string, std::string> files;
    std::string video;
};

int serve(int argc, const char* const* argv) {
    Case chosen = Case::Icons;
    Picture kind = Picture::Small;
    int port = 0;
    double seconds = 900;
    CommandLine commandLine(
        "hostile-server",
        "Serves the game's paths on this machine with pictures, lists, ads or a video that "
        "push it to its limits, and prints its address.");
    commandLine.option("--case", "icons|list|ads|video|pictures", chosen, "What to send (default icons)");
    commandLine.option("--picture", "small|chunk|text|stream", kind,
                       "In the pictures case, what each icon and strip is (default small)");
    commandLine.option("--port", "N", port, "Where to listen (default: a free port)");
    commandLine.option("--seconds", "N", seconds, "How long to serve before stopping (default 900)");
    if (!commandLine.parse(argc, argv)) return EXIT_SUCCESS;

    // The game's writer of records needs an engine of its own.
    const TemporaryFolder scratch;
    const Engine running({.contentFolder = bakedFolder(), .dataFolder = scratch.path().string()});

    httplib::Server server;
    port = port == 0 ? server.bind_to_any_port(HOST) : (server.bind_to_port(HOST, port) ? port : -1);
    if (port < 0) throw std::runtime_error("no port to listen on");
    const std::string origin = fmt::format("http://{}:{}", HOST, port);
    const Answers answers(chosen, kind, origin, scratch.path());
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        answers.answer(request, response);
    });

    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        server.stop();
    });
    std::printf("%s\n", origin.c_str());
    std::fflush(stdout);
    server.listen_after_bind();
    server.stop();
    stopper.detach();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return serve(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hostile-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
