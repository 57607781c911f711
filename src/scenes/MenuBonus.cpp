#include "scenes/MenuBonus.h"

#include "core/LEVELS.h"
#include "scenes/GameIndexItemUI.h"
#include "scenes/GameIndexUI.h"

void MenuBonus::describe(Fields& fields) {
    MenuUI::describe(fields);
    fields.add("items", items);
}

void MenuBonus::Init() {
    SingleMenu::Init();
    for (int i = 0; i < std::ssize(items); ++i) {
        if (!items[i]) continue;
        items[i]->Set(LEVELS::GetLevel(i, LEVELS::BonusTypeId),
                      [this](const std::string& level_id) { OnTapItem(level_id); });
    }
}

void MenuBonus::OnSwitchOn() {
    // The panel lives for the whole run, and stars may have been won since it was last on.
    for (const Ref<GameIndexItemUI>& item : items) {
        if (item) item->Redraw();
    }
}

void MenuBonus::OnTapItem(std::string_view level_id) {
    Log::debug("{}", level_id);
    if (level_id.empty() || isSwitching()) return;
    if (const Ref<GameIndexUI> index = GameIndexUI::Instance()) index->GoToLevel(level_id);
    SwitchOff();
}
