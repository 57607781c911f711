#pragma once

#include "scenes/Menu.h"
#include "services/OtherApps.h"

/// A sprite menu that shows the first two of the maker's other apps, on its tiles "APP-1" and "APP-2".
class MenuOtherApps final : public Menu {
public:
    /// A tile for which there is no app stays as it is.
    void onLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& iconTextures);
    /// Fills in the tile's "txt-name", "txt-about" and "icon", and makes a tap open the app's store page.
    void setData(Ref<Object> obj, const RecordAppsData& appsData, const Asset<Texture>& tex);

private:
    void init() override;

    Ref<Object> app1;
    Ref<Object> app2;
};
