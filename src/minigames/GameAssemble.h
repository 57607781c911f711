#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/TrayGame.h"

/// The parts of a machine lie mixed in a tray, and each is dragged to its own target. A drop anywhere else is
/// a mistake.
class GameAssemble final : public TrayGame {
public:
    std::string onCompleteMessage;
    /// With one, the level is won only when it is tapped.
    Ref<TouchObject> buttonOk;
    std::string onOkMessage;
    std::string onNoMessage;
    /// Part i is the first `TouchObject` on or below cell i.
    std::vector<Ref<Object>> itemsCells;
    /// Where part i belongs. The first child is the part as it looks in its place.
    std::vector<Ref<Object>> targets;
    /// Clip i is played when part i is placed.
    std::vector<Asset<AudioClip>> targetsAudios;
    /// Any one of them is played on a mistake, after that of `onNoAudios` has been started.
    std::vector<Asset<AudioClip>> failAudios;
    /// The parts placed, and the mistakes left.
    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressFail;

    void describe(Fields& fields) override;

    /// The list without that element. Nothing for a list of fewer than two.
    template <class Item>
    static std::optional<std::vector<Item>> removeItem(std::vector<Item> list, int index) {
        if (list.size() < 2) return std::nullopt;
        if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
        return list;
    }

private:
    void Init() override;
    void StartGame() override;
    void aimCopy(ObjectScalePosition& growth) override;
    void onDrop() override;
    void onGoBackComplete(int id) override;

    void InitTargets();
    void InitItems();
    /// Switches the first child, and fades it in or out over a `dt` above 0.
    static void SetActiveChilds(Object& objParent, bool isActive, float dt = 0);

    void onReleaseCorrect(int index);
    void onReleaseWrong();

    void GameComplete(float delay);
    void OnButtonOk();
    void GameWin(float delay);

    int currCount = 0;
};
