#include "app/Wiring.h"

#include "app/types/Types.h"
#include "core/ROOT.h"
#include "platform/content/Content.h"
#include "scenes/InterfaceUI.h"
#include "services/ANALYTICS.h"
#include "services/BANNER.h"
#include "services/NotificationsManager.h"

void wireGame() {
    addGameTypes(content().types);
    ROOT::startUpSteps() = {
        .createInterface = InterfaceUI::Init,
        .startAds = BANNER::Init,
        .startAnalytics = ANALYTICS::Init,
        .addReminders = [](Object& root) { root.add<NotificationsManager>(); },
    };
}
