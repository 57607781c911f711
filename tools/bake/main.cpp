#include <fmt/format.h>
#include <cstdlib>

#include "bake/Bake.h"

namespace {

Path cacheFolder(const Path& baked) {
    if (const char* chosen = std::getenv("PLIMBOKI_BAKE_CACHE"); chosen && *chosen) return chosen;
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/plimboki-bake";
    return baked / ".cache";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        fmt::print(stderr, "usage: bake CONTENT BAKED ICON-SET TYPEFACE SOUNDFONT\n");
        return EXIT_FAILURE;
    }
    const BakeReport report = bake({.content = argv[1],
                                    .baked = argv[2],
                                    .cache = cacheFolder(argv[2]),
                                    .iconSet = argv[3],
                                    .typeface = argv[4],
                                    .soundfont = argv[5]});
    if (report.made + report.fetched > 0) {
        fmt::print("bake: {} made, {} taken from the cache\n", report.made, report.fetched);
    }
    for (const std::string& failure : report.failures) fmt::print(stderr, "bake: error: {}\n", failure);
    return report.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
