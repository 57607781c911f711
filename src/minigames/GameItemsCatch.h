#pragma once

#include <string>
#include <vector>

#include "scenes/Game.h"
#include "scenes/MistakeRating.h"

class ProgressBar;

/// Hops its object left and right, on two buttons and the arrow keys. The object's parent has to stand
/// unscaled at the origin.
class GameItemsCatch_Jumper final : public ObjBase {
public:
    std::vector<Asset<AudioClip>> onActionAudios;
    /// One hop to the right.
    Vec3 dv{100, 0, 0};
    /// Where a hop may land. A width or height of 0 leaves that axis free.
    Rect range{-512, -384, 1024, 768};
    /// The seconds of a hop. The clip of the object's `Animation` is fitted to them.
    float time = 1;
    std::string buttonLeft = "button-left";
    std::string buttonRight = "button-right";

    void describe(Fields& fields) override;

    /// Ignored during a hop, and for a place out of range.
    void goTo(Vec3 pos);
    void onLeft() { goTo(object().localPosition() - dv); }
    void onRight() { goTo(object().localPosition() + dv); }

    bool isHopping() const { return isMoving; }

private:
    void onStart() override;
    void onFrame() override;

    bool inRange(Vec3 pos) const;
    void goToComplete() { isMoving = false; }

    Ref<Animation> anime;
    bool isMoving = false;
    Randomizer rndAudio;
};

/// Items cross the screen one after another, ever faster, and have to touch the catcher on their way. Rated
/// by the misses.
class GameItemsCatch final : public Game {
public:
    std::string catcherName = "CATCHER";
    /// Its children are the items' templates, each at the start of its flight.
    std::string itemsContainerName = "ITEMS";
    /// Along an axis with -1 a flight ends at the mirror image of its start; `flyDist` is added to that.
    Vec2 flyAxis{-1, 0};
    Vec2 flyDist{0};
    float flyTimeMin = 1;
    float flyTimeMax = 3;
    /// From one launch to the next.
    float delayMin = 1;
    float delayMax = 3;
    std::vector<Asset<AudioClip>> onCatchAudios;
    std::vector<Asset<AudioClip>> onLostAudios;
    std::string onCatchMessage;
    std::string onLostMessage;
    std::string progressBarName = "PROGRESS";
    std::string progressFailName = "PROGRESS-FAIL";
    int countMax = 20;
    /// The misses that fail the level. It grows for a child who keeps failing.
    int failCountMax = 3;

    void describe(Fields& fields) override;

    /// A random value from a quarter of the range: the highest at `rate` 0, and the lowest at 1.
    static float getRated(float tFrom, float tTo, float rate);

    /// Those that are neither caught nor lost, the oldest first.
    const std::vector<Ref<Object>>& flyingItems() const { return itemsFlying; }

private:
    void Init() override;
    void StartGame() override;
    int currStars() override { return rating.stars(); }
    void Update_This() override;

    float pace() const;
    float getDelay() const;
    float getFlyTime() const;
    void launchItem();

    void onCollide(Object& other);
    void onFlyComplete(Object& item) { endFlight(item, itemsLost); }
    void endFlight(Object& item, std::vector<Ref<Object>>& toCount);
    void countCatches();
    void countMisses();
    bool isOver() const { return finished || !isOpen(); }

    std::vector<Ref<Object>> itemProtos;
    Randomizer rndItem, rndCatchAudio, rndLostAudio;
    Ref<ProgressBar> progressBar, progressFail;
    int count = 0;
    MistakeRating rating;
    double nextLaunchTime = -1;
    std::vector<Ref<Object>> itemsFlying;
    // Waiting for the next frame that is not paused.
    std::vector<Ref<Object>> itemsCatched, itemsLost;
};
