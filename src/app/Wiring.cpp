/*
 * Connects the game's classes to the engine at start-up. `wireGame` fills the table of component
 * types and stores functions of the higher floors in hooks of the lower ones, which can then call
 * them without including their headers. It has to run once the engine exists and before the first
 * scene loads, because scenes name their components by that table.
 */
#include "app/Wiring.h"

#include "app/types/Types.h"
#include "core/ROOT.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "scenes/Game.h"
#include "scenes/InterfaceUI.h"
#include "services/ANALYTICS.h"
#include "services/BANNER.h"
#include "services/BannerMyShowController.h"
#include "services/NotificationsManager.h"

namespace {

// Does nothing when there is no current game or when its object has no audio source, so the hook
// may be called outside a level too.
void silenceCurrentGame() {
    if (!Game::currGame()) return;
    if (const Ref<AudioSource> source = Game::currGame()->object().get<AudioSource>()) source->stop();
}

}  // namespace

void wireGame() {
    addGameTypes(content().types);
    // One assignment sets all four steps together; `addReminders` needs a lambda because it must
    // be given the root object.
    ROOT::startUpSteps() = {
        .createInterface = InterfaceUI::Init,
        .startAds = BANNER::Init,
        .startAnalytics = ANALYTICS::Init,
        .addReminders = [](Object& root) { root.add<NotificationsManager>(); },
    };
    BannerMyShowController::silenceGame() = silenceCurrentGame;
}
