#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/Game.h"
#include "sprites/TouchObject.h"

class AnimatedSprite;
class ProgressBar;

/// A piece of peel. It fades with the length of a drag that has touched it, and at last deletes itself.
class GamePeelingItem final : public TouchObject {
public:
    /// Gets the id of the layer's object and its new alpha.
    using OnPeel = std::function<void(int id, float alpha)>;

    /// The directions in which a drag peels: 0 is to the right, and 90 up.
    float dragAngleMin = -45;
    float dragAngleMax = 45;
    /// The drag that would fade a whole layer to nothing.
    float maxDragDist = 100;

    void describe(Fields& fields) override;

    void Init(float angleMin, float angleMax, float dragDist, OnPeel callback);

private:
    void onTouchAction() override { isTouched = true; }
    void Update_This() override;

    void peel(Vec2 drag);

    Vec2 startTouchPointScreen = NULL_VECTOR2;
    bool isTouched = false;
    /// As it was when the drag began.
    float alphaLast = 1;
    OnPeel onPeel;
};

/// Vegetables slide in one after another, and a finger rubs their peel off. Rated by time.
class GamePeeling final : public Game {
public:
    /// In the order of play. Each waits off the screen, and has its layers in an object "ITEMS".
    std::vector<std::string> containersNames;
    /// For each container, the `AnimatedSprite` of its shavings.
    std::vector<std::string> chanksNames;
    /// These three go to every layer. The shavings run through their frames once in `maxDragDist`.
    float dragAngleMin = 0;
    float dragAngleMax = 0;
    float maxDragDist = 50;
    std::vector<Asset<AudioClip>> onPeelSound;
    /// For each container that is done, but the last.
    std::vector<Asset<AudioClip>> onOkSound;

    void describe(Fields& fields) override;

    /// Of the current container; one that is peeled off is empty.
    const std::vector<Ref<Object>>& layers() const { return items; }

private:
    void Init() override;
    void StartGame() override;
    void Update_This() override;

    void startContainer(int n);
    void startContainerComplete() { started = isOpen(); }
    void prepareLayers(Object& container);
    void onPeel(int id, float r);
    /// Also shows how many layers are left.
    bool IsContainerComplete();
    void showShavings(bool shown);

    std::vector<Ref<Object>> containers;
    int currContainerN = -1;
    std::vector<Ref<AnimatedSprite>> chanks;
    std::vector<Ref<Object>> items;
    /// Where the finger was when the shavings last began their run.
    Vec2 startPointScreen = TouchObject::NULL_VECTOR2;
    Ref<ProgressBar> progressContainer;
    Ref<ProgressBar> progressPeel;
};
