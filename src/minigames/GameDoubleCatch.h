#pragma once

#include <functional>
#include <vector>

#include "minigames/GameDoubleCatch_Actors.h"
#include "scenes/Game.h"

class ProgressBar;

/// A thrower tosses things to the left and to the right, one in each round, and the child moves that side's
/// catcher under them. Rated by the things lost.
///
/// A pause holds back the next round and the next throw, but not what is in the air.
class GameDoubleCatch final : public Game {
public:
    /// A mark for each item.
    Ref<ProgressBar> progress;
    Ref<ProgressBar> progressLife;
    /// The losses that fail the level.
    int maxFailCount = 3;
    Ref<GameDoubleCatch_Launcher> launcher;
    /// Each has to stay on its side of the thrower.
    std::vector<Ref<GameDoubleCatch_Catcher>> catchers;
    /// Each is thrown once, in random order.
    std::vector<Ref<GameDoubleCatch_Item>> items;
    /// The seconds from taking an item to throwing it, which shrink from round to round.
    float delayMin = 1;
    float delayMax = 3;
    float flyTimeMin = 1;
    float flyTimeMax = 2;
    float g = 1000;

    void describe(Fields& fields) override;

    /// The first catcher on that side of the thrower.
    Ref<GameDoubleCatch_Catcher> GetCatcher(int dir) const;
    /// Empty between two flights.
    Ref<GameDoubleCatch_Item> flyingItem() const { return flying; }

private:
    void Init() override;
    void StartGame() override;
    int currStars() override;

    void MixItems() { dice().shuffle(items); }
    float Delay() const;
    Object& cloneItem();
    /// Takes the step after `delay`, or when the pause that holds by then has ended.
    void schedule(float delay, std::function<void()> step);

    // A round, in its order.
    void IEStartRound(float delay);
    void StartRound();
    void OnTaken() { IEThrow(Delay()); }
    void IEThrow(float delay);
    void OnLaunched();
    void OnTarget(Bullet& bullet);
    void OnGround(Bullet& bullet);

    bool playable = false;
    int index = 0;
    int failCount = 0;
    Ref<GameDoubleCatch_Item> flying;
};
