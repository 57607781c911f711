#pragma once

#include <string_view>
#include <vector>

#include "scenes/Game.h"
#include "services/OtherApps.h"

class OtherAppItem;
class RectTransform;
class ScrollView;

/// The screen that lists the maker's other apps. A tap on a row opens that app's store page.
class GameOtherApps final : public Game {
public:
    /// Hidden until the rows are there.
    Ref<ScrollView> itemsScroller;
    Ref<RectTransform> itemsContainer;
    /// Cloned for each app, and itself hidden.
    Ref<OtherAppItem> itemTemplate;
    Ref<Object> signLoading;

    void describe(Fields& fields) override;

    /// Keeps the apps that have a store page, except this one.
    void OnLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& textures);
    OtherAppItem& CreateItem();
    void Redraw();
    /// Makes the container as high as its rows, and one more.
    void ResizeContainer();
    void OnItemTap(std::string_view app_id);
    /// Leaves for the index. The next visit loads the list anew.
    void CloseIt();

private:
    void Init() override;
    void Update_This_Always() override;
    void onAndroidEscape() override { CloseIt(); }

    void showScroller(bool shown);

    std::vector<Ref<OtherAppItem>> items;
    std::vector<RecordAppsData> appsData;
    OtherApps::Icons appsIcons;
    double redrawTime = -1;  ///< of the real-time clock
};
