/*
 * Runs the boot screen in two stages. Until the device is held right, `onFrame` repeats
 * `checkOrientation`; once that succeeds `toLoad` stays set, the loading text shows, and after a
 * short wait the scene "main" begins to load. From then on each frame writes the progress, and
 * turning the device back has no effect.
 */
#include "core/START.h"

#include "core/Camera2D.h"
#include "core/RecordLocalization.h"
#include "core/Roles.h"
#include "platform/content/Content.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace {

constexpr float SECONDS_BEFORE_LOADING = 0.5f;

// Away from Android any position will do. On Android a target wider than high needs landscape, and
// a square one counts as portrait.
bool isHeldRight() {
    return !device().isAndroid() ||
           screen().isLandscape() == (Camera2D::targetWidth > Camera2D::targetHeight);
}

void show(const Ref<Caption>& caption, const StringLocalized& text) {
    if (!caption) return;
    caption->setText(text);
    caption->redraw();
}

}  // namespace

void START::onStart() {
    txt = requireComponent<Caption>("txt");
    txtPercent = requireComponent<Caption>("txt-percent");
    percentObject = findWithNameDeep("txt-percent");
    if (percentObject) percentObject->setActive(false);
    // Comes last, since it uses the captions found above and may show the percentage at once.
    checkOrientation();
}

void START::onFrame() {
    if (!toLoad) checkOrientation();
    if (toLoad && !async && since(startTime) > SECONDS_BEFORE_LOADING) {
        async = content().loadScene("main", SceneLoad::Mode::Single);
    }
    if (async) showProgress();
}

void START::checkOrientation() {
    if (!isHeldRight()) return;
    Delete(findWithNameDeep("star"));
    if (percentObject) percentObject->setActive(true);
    show(txt, RecordLocalization::getStringLoc("loading"));
    startTime = now();
    toLoad = true;
}

void START::showProgress() {
    // A progress of 0.456 shows as "46%".
    const std::string percent = fmt::format("{}%", async->done ? 100 : roundToInt(async->progress * 100));
    show(txtPercent, {.en = percent, .ru = percent});
}
