#include "app/Wiring.h"

#include "app/types/Types.h"
#include "core/ROOT.h"
#include "platform/content/Content.h"
#include "scenes/InterfaceUI.h"

void wireGame() {
    addGameTypes(content().types);
    ROOT::startUpSteps() = {
        .createInterface = InterfaceUI::Init,
        .startAds = [](bool /*showBanner*/) {},
        .startAnalytics = [] {},
        .addReminders = [](Object& /*root*/) {},
    };
}
