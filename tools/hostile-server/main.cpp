// A web server on this machine that answers the game as a careless or hostile maker's server might: with huge
// pictures that are small on the wire, very long lists, thousands of ads, or a large video. It is for
// measuring the game against, and no part of it.

#include <httplib.h>
#include <zlib.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "app/CommandLine.h"
#include "core/ACCOUNT.h"
#include "core/XMLStoreClass.h"
#include "platform/Engine.h"
#include "platform/base/Files.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/Records.h"
#include "services/OtherApps.h"
#include "services/RecordAds.h"
#include "services/RecordApps.h"

namespace {

enum class Case { Icons, List, Ads, Video };

EnumNames<Case> enumNames(Case) {
    return {{"icons", Case::Icons}, {"list", Case::List}, {"ads", Case::Ads}, {"video", Case::Video}};
}

constexpr const char* HOST = "127.0.0.1";
constexpr const char* LEVEL_VIDEOS = "/video/norrivel/";
/// The colours of what the game is sent, so that a screenshot tells whether it shows them.
constexpr uint32_t ICON_COLOUR = 0xFF00FF;
constexpr uint32_t STRIP_COLOUR = 0x00FFFF;
/// The game's limit on a download is 32 MiB.
constexpr size_t VIDEO_BYTES_LEAST = 26u << 20, VIDEO_BYTES_MOST = 31u << 20;

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    const auto appendWord = [&](uint32_t word) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((word >> shift) & 0xFF);
    };
    appendWord(static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type).append(data);
    png += typed;
    appendWord(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

/// A picture of one colour with one bit a pixel, which packs even 4096 x 4096 into about 2 KB.
std::string flatPng(int width, int height, uint32_t rgb) {
    std::string header;
    for (const int side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((side >> shift) & 0xFF);
    }
    header += std::string{1, 3, 0, 0, 0};  // 1 bit, palette, deflate, no filter, not interlaced
    const std::string palette{static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                              static_cast<char>(rgb)};
    // Every row unfiltered and of colour 0: nothing but zeros, which deflate packs best.
    const std::string rows((1 + (static_cast<size_t>(width) + 7) / 8) * height, '\0');
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", palette);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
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
    Answers(Case chosen, const std::string& origin, const std::filesystem::path& scratch) {
        const std::string smallIcon = flatPng(64, 64, ICON_COLOUR);
        RecordApps apps;
        RecordAds ads{.ads = std::vector<RecordAdsData>{}};
        const auto addApps = [&](int count, const std::string& icon) {
            for (int number = 0; number < count; ++number) {
                const std::string name = fmt::format("icon-{}.png", number);
                apps.apps.push_back(app(origin, number, name));
                files["/other-apps/" + name] = icon;
            }
        };

        switch (chosen) {
            case Case::Icons: addApps(300, flatPng(4096, 4096, ICON_COLOUR)); break;
            case Case::List: addApps(5000, smallIcon); break;
            case Case::Ads: {
                const std::string strip = flatPng(4096, 4096, STRIP_COLOUR);
                for (int number = 0; number < 4000; ++number) {
                    const std::string picture = fmt::format("/strip/{}.png", number);
                    files[picture] = strip;
                    ads.ads->push_back({.ads_id = fmt::format("ad-{}", number),
                                        .goto_url_android = fmt::format("{}/store/ad-{}", origin, number),
                                        .banner_url = origin + picture,
                                        .banner_delay = 2});
                }
                addApps(3, smallIcon);
                break;
            }
            case Case::Video: {
                video = makeVideo(scratch);
                ads.ads->push_back({.ads_id = "film",
                                    .video_url = origin + "/film.mp4",
                                    .pic_url = origin + "/film.png",
                                    .goto_url_android = origin + "/store/film"});
                files["/film.png"] = flatPng(1024, 768, STRIP_COLOUR);
                addApps(3, smallIcon);
                break;
            }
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
    int port = 0;
    double seconds = 900;
    CommandLine commandLine(
        "hostile-server",
        "Serves the game's paths on this machine with pictures, lists, ads or a video that "
        "push it to its limits, and prints its address.");
    commandLine.option("--case", "icons|list|ads|video", chosen, "What to send (default icons)");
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
    const Answers answers(chosen, origin, scratch.path());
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
