/*
 * Lists the component classes of the services floor that scenes can name. `NotificationsManager`
 * is not among them, because a start-up step adds it to the root object from code.
 */
#include "app/types/Types.h"
#include "platform/content/Content.h"
#include "services/BannerMyBanner.h"
#include "services/BannerMyShowController.h"
#include "services/OtherAppItem.h"

void addServiceTypes(ComponentTypes& types) {
    types.add<BannerMyBanner>();
    // The entry only makes the class known; its `silenceGame` hook is set separately in
    // `wireGame`.
    types.add<BannerMyShowController>();
    types.add<OtherAppItem>();
}
