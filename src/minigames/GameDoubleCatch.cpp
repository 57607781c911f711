/*
 * Runs rounds as a chain of callbacks: StartRound puts a clone of the current item in the
 * launcher's hand, OnTaken schedules the throw, and OnLaunched sends a second clone flying as a
 * Bullet. That ends in OnTarget or OnGround, and both advance index and schedule the next round.
 * index is the shared state that picks the item, its direction and its sounds, so it may change
 * only when a round is over.
 */
#include "minigames/GameDoubleCatch.h"

#include "platform/audio/AudioClip.h"
#include "scenes/MistakeRating.h"
#include "sprites/ProgressBar.h"

namespace {

constexpr float SECONDS_BETWEEN_ROUNDS = 1;

}  // namespace

void GameDoubleCatch::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progress", progress);
    fields.add("progressLife", progressLife);
    fields.add("maxFailCount", maxFailCount);
    fields.add("launcher", launcher);
    fields.add("catchers", catchers);
    fields.add("items", items);
    fields.add("delayMin", delayMin);
    fields.add("delayMax", delayMax);
    fields.add("flyTimeMin", flyTimeMin);
    fields.add("flyTimeMax", flyTimeMax);
    fields.add("g", g);
}

void GameDoubleCatch::Init() {
    playable = require(progress, "progress") && require(progressLife, "progressLife") &&
               require(launcher, "launcher") && require(launcher->itemPlace, "itemPlace of the launcher");
    if (!playable) return;
    MixItems();
    progress->Init(std::ssize(items), 0);
    progressLife->Init(maxFailCount, maxFailCount);
}

void GameDoubleCatch::StartGame() {
    Game::StartGame();
    if (playable) IEStartRound(SECONDS_BETWEEN_ROUNDS);
}

int GameDoubleCatch::currStars() {
    return MistakeRating::starsFor(failCount, maxFailCount);
}

// With 4 items and delays of 1 to 3, the shares 1/4, 2/4, 3/4 and 1 give 2.5, 2, 1.5 and 1
// seconds.
float GameDoubleCatch::Delay() const {
    return glm::mix(delayMax, delayMin, divideOr(index + 1, items.size()));
}

Ref<GameDoubleCatch_Catcher> GameDoubleCatch::GetCatcher(int dir) const {
    // Compares the positions of the moment, so a catcher that crosses the thrower changes sides. A
    // dir of 0 fits only a catcher at the thrower's own x.
    for (const Ref<GameDoubleCatch_Catcher>& each : catchers) {
        if (each && signOf(each->object().xy().x - launcher->object().xy().x) == signOf(dir)) return each;
    }
    return nullptr;
}

Object& GameDoubleCatch::cloneItem() {
    Object& copy = items[index]->object().clone(object());
    copy.setActive(true);
    return copy;
}

void GameDoubleCatch::schedule(float delay, std::function<void()> step) {
    const double from = now();
    when([this, from, delay] { return since(from) >= delay && !IsPaused() && isOpen(); }, std::move(step));
}

// A round

void GameDoubleCatch::IEStartRound(float delay) {
    schedule(delay, [this] { StartRound(); });
}

void GameDoubleCatch::StartRound() {
    // Has to precede cloneItem, which indexes the list unchecked. An empty list wins at once.
    if (index >= std::ssize(items)) return GameWin(currStars(), "mistakes", failCount);
    launcher->Take(cloneItem(), [this] { OnTaken(); });
    playAudio(items[index]->audioTake);
}

void GameDoubleCatch::IEThrow(float delay) {
    schedule(delay, [this] {
        launcher->Throw(items[index]->throwDir, [this] { OnLaunched(); });
        playAudio(items[index]->audioThrow);
    });
}

void GameDoubleCatch::OnLaunched() {
    const float time = dice().between(flyTimeMin, flyTimeMax);
    const Ref<GameDoubleCatch_Catcher> catcher = GetCatcher(items[index]->throwDir);
    if (!require(catcher, "a catcher for " + items[index]->object().name)) return;
    Object& thrown = cloneItem();
    // The place and g must be set before Launch, which computes the velocity from both.
    thrown.setPosition(launcher->itemPlace->position());
    flying = thrown.get<GameDoubleCatch_Item>();
    Bullet& bullet = thrown.add<Bullet>();
    bullet.g = g;
    bullet.Launch(
        *catcher, time, [this](Bullet& hit) { OnTarget(hit); }, [this](Bullet& lost) { OnGround(lost); });
}

void GameDoubleCatch::OnTarget(Bullet& /*bullet*/) {
    Log::debug("catched");
    if (const Ref<GameDoubleCatch_Catcher> catcher = GetCatcher(items[index]->throwDir)) {
        // Clones the item just caught, so it must come before index moves on.
        catcher->Catch(cloneItem());
    }
    ++index;
    IEStartRound(SECONDS_BETWEEN_ROUNDS);
    // index includes lost items: a catch after one catch and one loss sets 3.
    progress->SetCount(index);
}

void GameDoubleCatch::OnGround(Bullet& /*bullet*/) {
    Log::debug("lost");
    ++failCount;
    progress->SetCross(index);
    ++index;
    progressLife->SetCount(maxFailCount - failCount);
    // Tested before another round is scheduled, so a last permitted loss on the final item fails
    // the level instead of winning it.
    if (failCount >= maxFailCount) return GameFail();
    IEStartRound(SECONDS_BETWEEN_ROUNDS);
}
