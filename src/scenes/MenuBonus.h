#pragma once

#include <string_view>
#include <vector>

#include "scenes/MenuUI.h"

class GameIndexItemUI;

/// Offers the bonus levels, over the level index.
class MenuBonus final : public SingleMenu<MenuBonus> {
public:
    /// In the order of the levels.
    std::vector<Ref<GameIndexItemUI>> items;

    void describe(Fields& fields) override;

    /// Asks the index to open the level, and switches off.
    void OnTapItem(std::string_view level_id);

private:
    void Init() override;
    void OnSwitchOn() override;
};
