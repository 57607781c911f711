#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenes/Game.h"
#include "sprites/TouchObject.h"

class Animator;
class DisplayCount;
class ObjectDrag;

/// A hidden thing. It counts as found while its object is inactive.
class GameHO_Item final : public TouchObject {
public:
    Ref<Animator> animator;
    std::string triggerDone = "done";
    /// The seconds from the tap until it is gone.
    float doneDuration = 0;
    /// Its kind, as a counter names it.
    std::string typeId = "default";

    /// Gets the id of this component's object.
    std::function<void(int id)> onTap;

    void describe(Fields& fields) override;

    void Set(std::function<void(int id)> callback) { onTap = std::move(callback); }
    /// Shows that it is found.
    void Done();
    bool isFound() const { return !object().activeSelf(); }

private:
    void onTapAction() override;
};

/// Things of several kinds are hidden in a picture that is larger than the screen and is dragged about. Rated
/// by time.
class GameHO final : public Game {
public:
    std::vector<Ref<GameHO_Item>> items;
    /// One for each kind.
    std::vector<Ref<DisplayCount>> itemDisplays;
    /// The picture, which holds the items.
    Ref<ObjectDrag> dragPic;
    /// The picture's whole extent, centred on the camera.
    Rect gameRange;

    void describe(Fields& fields) override;

    /// Of the item whose object has that id; −1 for none.
    int GetItemIndex(int id) const;
    Ref<GameHO_Item> GetItem(int id) const;
    int ItemsCount(std::string_view typeId, bool foundOnly) const;
    int ItemsCountMax(std::string_view typeId) const { return ItemsCount(typeId, false); }
    /// The found ones of all kinds.
    int ItemsCount() const;

private:
    void Init() override;
    void Go() override;

    void keepPictureOnScreen();
    void OnItemTap(int id);
    void UpdateProgress();
    void CheckFinish();
};
