/*
 * Loads a list of apps, filters it and shows it as rows that open a store address. `Init` hides
 * the scroller and starts the load, `OnLoadComplete` fills the lists and sets a deadline, and
 * `Update_This_Always` calls `Redraw` once that has passed. `appsData` and `appsIcons` must keep
 * the same length and order, since a row takes both by its index.
 */
#include "scenes/GameOtherApps.h"

#include <algorithm>

#include "core/ACCOUNT.h"
#include "core/ROOT.h"
#include "platform/device/Device.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "scenes/ListEntry.h"
#include "services/OtherAppItem.h"

namespace {

// The rows are drawn a few frames after the list has come or, while the game has only just started, after a
// fixed time.
constexpr double START_UP_SECONDS = 1;
constexpr double REDRAW_SECONDS = 0.2;
constexpr double REDRAW_FRAMES = 2;

}  // namespace

void GameOtherApps::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("itemsScroller", itemsScroller);
    fields.add("itemsContainer", itemsContainer);
    fields.add("itemTemplate", itemTemplate);
    fields.add("signLoading", signLoading);
    fields.operation("CloseIt", [this] { CloseIt(); });
}

void GameOtherApps::Init() {
    SetCurrLevel(nullptr);
    Log::debug("Init");
    // The later steps use these three without checking them, so the load must not start unless all
    // are set.
    if (!require(itemsScroller, "itemsScroller") || !require(itemsContainer, "itemsContainer") ||
        !require(itemTemplate, "itemTemplate")) {
        return;
    }
    if (signLoading) signLoading->setActive(true);
    showScroller(false);
    itemTemplate->object().setActive(false);
    OtherApps::GetApps(*this, std::bind_front(&GameOtherApps::OnLoadComplete, this));
}

void GameOtherApps::showScroller(bool shown) {
    itemsScroller->setEnabled(shown);
    itemsScroller->object().setActive(shown);
}

void GameOtherApps::OnLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& textures) {
    Log::debug("LoadComplete: {} {} apps", !alive(), loadedApps.apps.size());
    appsData.clear();
    appsIcons.clear();
    for (size_t i = 0; i < loadedApps.apps.size(); ++i) {
        const RecordAppsData& app = loadedApps.apps[i];
        if (app.app_id == ACCOUNT::APP_ID || app.googleplay.empty()) continue;
        appsData.push_back(app);
        // Icons match the unfiltered list, hence `i` and not the new row. If the second of three
        // apps is dropped, the third lands in row 1 but keeps icon 2. A missing icon still adds a
        // null, which keeps the two lists in step.
        appsIcons.push_back(i < textures.size() ? textures[i] : nullptr);
    }
    if (signLoading) signLoading->setActive(false);
    // At 60 frames a second two frames are about 0.033 seconds; in the first second of the clock
    // the wait is 0.2.
    redrawTime = realNow() + (realNow() <= START_UP_SECONDS ? REDRAW_SECONDS : REDRAW_FRAMES * dt());
}

void GameOtherApps::Update_This_Always() {
    if (redrawTime <= 0 || realNow() <= redrawTime) return;
    // Disarmed until another `OnLoadComplete` sets it, or the rows would be redrawn every frame.
    redrawTime = -1;
    Redraw();
}

void GameOtherApps::Redraw() {
    showScroller(true);
    while (items.size() < appsData.size()) items.emplace_back(CreateItem());
    // Rows are reused and not removed: if 5 exist and 3 apps are listed, rows 3 and 4 are only
    // hidden.
    for (size_t row = 0; row < items.size(); ++row) {
        const bool used = row < appsData.size();
        items[row]->object().setActive(used);
        if (used) items[row]->Set(appsData[row], appsIcons[row], static_cast<int>(row));
    }
    ResizeContainer();
}

OtherAppItem& GameOtherApps::CreateItem() {
    OtherAppItem& item = *showCopyOf(itemTemplate->object()).get<OtherAppItem>();
    item.onTap = [this](const std::string& app_id) { OnItemTap(app_id); };
    return item;
}

void GameOtherApps::ResizeContainer() {
    if (items.empty()) return;
    Object& row = items.front()->object();
    const Ref<VerticalLayout> layout = row.getAbove<VerticalLayout>();
    const float pitch = row.getOrAdd<RectTransform>().rect().height + (layout ? layout->spacing : 0);
    // With rows 100 high and a spacing of 10 the pitch is 110, so 4 rows make 550, one pitch of it
    // spare.
    const float height = pitch * static_cast<float>(items.size() + 1);
    // The upper corner stays fixed and the lower one is set `height` below it, so the container
    // grows downwards.
    itemsContainer->setOffsetMin(itemsContainer->offsetMax() - Vec2(0, height));
}

void GameOtherApps::OnItemTap(std::string_view app_id) {
    const auto app = std::ranges::find(appsData, app_id, &RecordAppsData::app_id);
    // An id that isn't in the filtered list opens nothing.
    if (app != appsData.end()) device().openAddress(app->googleplay);
}

void GameOtherApps::CloseIt() {
    OtherApps::ClearApps();
    Close(ROOT::MESSAGE_MAIN_MENU);
}
