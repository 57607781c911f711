/*
 * Names the fields by which the list of other apps is read and written, and loads the copy in the
 * game's resources.
 */
#include "services/RecordApps.h"

#include "core/XMLStoreClass.h"

void RecordAppsData::describe(Fields& fields) {
    fields.add("app_id", app_id);
    fields.add("app_name", app_name);
    fields.add("icon_url", icon_url);
    fields.add("about", about);
    fields.add("appstore", appstore);
    fields.add("googleplay", googleplay);
}

void RecordApps::describe(Fields& fields) {
    fields.add("apps", apps);
}

std::vector<RecordAppsData> RecordApps::appsLocal() {
    // A resource that gives no list counts as an empty one.
    return XMLStoreClass::LoadFromResources<RecordApps>("other-apps").value_or(RecordApps()).apps;
}
