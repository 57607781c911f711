#pragma once

#include <functional>
#include <vector>

#include "scenes/Game.h"

class ProgressBar;
class TouchObject;

/// One of the two pictures. Its operations ignore an index that it has no item for.
class GameCompare_Picture final : public Component {
public:
    /// The differences, in the same order in both pictures. The scene binds each one's tap to `OnItemTap`.
    std::vector<Ref<TouchObject>> items;

    std::function<void(int index)> onItemTap;

    void describe(Fields& fields) override;

    void OnItemTap(int index);
    void SetActiveItem(int index, bool active);
    void EnableItemCollider(int index, bool enabled);

private:
    Ref<TouchObject> itemAt(int index) const;
};

/// Two pictures, and things that only one of them shows, chosen at random. A tap on such a thing puts it in
/// the other picture too. Rated by time.
class GameCompare final : public Game {
public:
    Ref<GameCompare_Picture> pic1;
    Ref<GameCompare_Picture> pic2;
    Ref<ProgressBar> progress;
    /// One plays for each find, and none twice before all have played.
    std::vector<Asset<AudioClip>> onFoundAudios;

    void describe(Fields& fields) override;

private:
    void Init() override;

    void OnItemTap(int index);
    int differences() const { return static_cast<int>(pic1->items.size()); }

    int count = 0;
    Randomizer rndAudio;
};
