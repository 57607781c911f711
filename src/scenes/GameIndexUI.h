#pragma once

#include <string_view>
#include <vector>

#include "scenes/Game.h"

class IndexCell;
class RectTransform;
struct Picture;

/// The level index: a strip of cells, one for each level of the story, that opens on the level to play next.
class GameIndexUI final : public Game {
public:
    /// Cloned for each level, and itself hidden.
    Ref<IndexCell> cellTemplate;
    /// The scrolled content, which holds the cells.
    Ref<RectTransform> scrollContainer;
    /// In the order of the story.
    std::vector<Asset<Picture>> pics;

    void describe(Fields& fields) override;

    /// Empty while another scene is on.
    static Ref<GameIndexUI> Instance();
    /// The position of the level to play next or, when all are won, of the one opened last; else -1.
    static int CalcFocusIndex();

    // A locked level doesn't open.
    void OnItemTap(int index);
    void GoToLevel(std::string_view level_id);

    void OnOthers();
    void OnBonus();
    /// Scrolls the cell of `CalcFocusIndex` into the middle.
    void Focus();

private:
    void Init() override;
    void CheckStartInterstitial() override;
    void Go() override;
    void Update_This_Always() override;
    void onAndroidEscape() override;

    void createCells();

    std::vector<Ref<IndexCell>> cells;
    double focusTime = -1;  ///< of the real-time clock
};
