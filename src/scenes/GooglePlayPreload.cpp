/*
 * Holds the scene back until the expansion file has a path, then loads `nextScene`. `onStart` goes
 * straight on where no download is needed. Otherwise `preload` requests a missing file, and
 * `loadLevel` and `checkMainFile` call each other through a timer until the downloader reports the
 * path.
 */
#include "scenes/GooglePlayPreload.h"

#include <utility>

#include "core/BuildSettings.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/device/Services.h"

namespace {

constexpr float POLL_SECONDS = 0.5f;

ExpansionDownloader& downloader() {
    return *services().expansion;
}

}  // namespace

void GooglePlayPreload::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("loadingSign", loadingSign);
    fields.add("readySign", readySign);
    fields.add("nextScene", nextScene);
}

void GooglePlayPreload::onStart() {
    Log::debug("---------- start: {}", now());
    // The device is tested first, so off Android the expansion service is never dereferenced.
    if (!device().isAndroid() || !downloader().runsOnAndroid()) {
        Log::debug("The expansion downloader is only needed on Android");
        return loadNextScene();
    }
    Log::debug("+++++++ Start preloading");
    // The key is handed over before `preload`, which may start the download.
    downloader().setPublicKey(std::string(BuildSettings::storePublicKey));
    Log::debug("folder: {}, main file: {}, patch file: {}", downloader().folder().value_or(""),
               downloader().mainFile().value_or(""), downloader().patchFile().value_or(""));
    SetSigns(false);
    preload();
}

void GooglePlayPreload::SetSigns(bool loaded) {
    if (loadingSign) loadingSign->setActive(!loaded);
    if (readySign) readySign->setActive(loaded);
}

void GooglePlayPreload::preload() {
    expPath = downloader().folder().value_or("");
    if (expPath.empty()) return Log::warning("External storage is not available!");
    if (!downloader().mainFile()) {
        SetSigns(true);
        downloader().fetchMainFile();
    }
    loadLevel();
}

void GooglePlayPreload::loadLevel() {
    after(POLL_SECONDS, [this] { checkMainFile(); });
}

void GooglePlayPreload::checkMainFile() {
    const std::optional<std::string> mainPath = downloader().mainFile();
    Log::debug("waiting: expPath={}, mainPath={}", expPath, mainPath.value_or(""));
    // Each timer fires one check, so a failed one has to arm the next.
    if (!mainPath) return loadLevel();
    // `preload` and `loadLevel` are public and may start a second chain of checks. The flag lets
    // just the first chain that finds the file load the scene.
    if (std::exchange(downloadStarted, true)) return;
    Log::debug("downloading: url=file://{}", *mainPath);
    SetSigns(true);
    loadNextScene();
}

void GooglePlayPreload::loadNextScene() const {
    content().loadScene(nextScene, SceneLoad::Mode::Single);
}
