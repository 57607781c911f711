/*
 * Opens a scene and lets the chosen player act until the scene or the whole story is done. Each
 * frame goes through runFrame(), also those run by the child's gestures, so that is where a run is
 * cut short: it throws Stuck when the game quits or the deadline passes, and PlayIsOver to pull a
 * mini-game's player out of whatever it is doing. The good player follows no script: advance()
 * looks at what is showing and takes one step, and advanceUntil() repeats that until its goal is
 * met.
 */
#include "playtest/Playtest.h"

#include "app/Wiring.h"
#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "platform/content/Content.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "playtest/Monkey.h"
#include "playtest/Panels.h"
#include "playtest/players/Players.h"
#include "scenes/GameIndexItemUI.h"
#include "scenes/GameIndexUI.h"
#include "scenes/IndexCell.h"
#include "scenes/MenuBonus.h"

namespace {

// This and the next are used when the setup gives no seconds. They are measured with now(), while
// the patience below runs on real time.
constexpr float IDLE_SECONDS = 660;
constexpr float MONKEY_SECONDS = 30;
// How long a player looks at a screen, and at a level's result.
constexpr float SCREEN_SECONDS = 2.5f;
constexpr float RESULT_SECONDS = 1.5f;
/// For one step of the way, which may be a level with its replays.
constexpr double PATIENCE_SECONDS = 1500;

/// Ends a mini-game's player wherever it is, once there is nothing left to play.
struct PlayIsOver {};

bool isBonus(const RecordLevel& level) {
    return LEVELS::GetTypeId(level.id) == LEVELS::BonusTypeId;
}

bool hasResult() {
    return isResultPanel(waitingPanel());
}

bool isAt(std::string_view sceneName) {
    return Game::currGame() && content().sceneName() == sceneName;
}

// Relies on the cells being found in the order of the level indices. Call it only while they are
// in the scene, since at() throws when there are too few.
Ref<Object> cellOf(const RecordLevel& level) {
    const int position = LEVELS::GetLevelIndex(level.id);
    if (isBonus(level)) {
        return scene().findAll<GameIndexItemUI>().at(position)->object();
    }
    return scene().findAll<IndexCell>().at(position)->object();
}

}  // namespace

void Playtest::unlock(std::string_view scene) {
    // The loop steps back before it gives a star, so the scene's own level gets none: for the
    // third level, the second and the first get one. A scene that belongs to no level changes
    // nothing.
    const RecordLevel* level = LEVELS::GetLevelByVisual(scene);
    while (level && (level = LEVELS::GetPreviousLevel(level->id))) ACCOUNT::AddResults(level->id, 1);
}

// The parameter has been moved from by the time the other members are built, so they read
// this->setup, which must stay declared before them. The child's callback holds `this`, so the
// object must stay where it is.
Playtest::Playtest(Setup setup)
    : setup(std::move(setup)),
      recorder(this->setup.recording),
      child(this->setup.pointing, [this] { runFrame(); }) {}

void Playtest::run() {
    try {
        content().loadScene(setup.scene.empty() ? FIRST_SCENE : setup.scene);
        // The scene is loaded within this frame, so nothing before it can ask for the current
        // level.
        runFrame();
        if (setup.player == Player::Idle) {
            idle();
        } else {
            setup.scene.empty() ? playStory() : playScene();
        }
    } catch (const Stuck&) {
        // Reports the scene in which the player got stuck before the error goes on.
        recorder.finish();
        throw;
    }
    recorder.finish();
}

void Playtest::runFrame() {
    recorder.runFrame();
    if (engine().isQuitting()) throw Stuck("the game has quit");
    if (deadline && realNow() > *deadline)
        throw Stuck("the good player can't get on in " + content().sceneName());
    // The outer optional is set only while playLevel() is at work; the Ref inside it is tested
    // too, as the game may be gone by now.
    if (playing && (!*playing || !(*playing)->isOpen() || MenuUI::anyShowing())) throw PlayIsOver();
}

// What is played

void Playtest::playScene() {
    // Read before the monkey starts, since it may wander off to another scene. The good player
    // then has to win from wherever it was left.
    const RecordLevel* level = Game::GetCurrLevel();
    if (setup.player == Player::Monkey) {
        runMonkey();
        winALevel(level);
    } else if (level) {
        // A lost level ends this as well, since the fail panel is a result too.
        advanceUntil(hasResult, level);
    } else {
        child.wait(SCREEN_SECONDS);
    }
}

void Playtest::playStory() {
    if (setup.player == Player::Monkey) runMonkey();
    const std::vector<RecordLevel>& story = LEVELS::GetLevels(LEVELS::DefaultTypeId);
    // A win may turn out to be another level's, so this goes by the stars. Levels that have one
    // already are skipped.
    for (const RecordLevel& level : story) {
        while (ACCOUNT::GetStars(level.id) == 0) winALevel(&level);
    }
    while (!isAt("end")) {
        // The way to the end leads through the last level's result panel, so that level is won
        // again if its panel isn't showing. Wanting nothing then makes answer() choose "ok" on a
        // win.
        if (Game::GetCurrLevel() != &story.back() || !hasResult()) winALevel(&story.back());
        advanceUntil([] { return !hasResult() && Game::currGame() && Game::currGame()->isOpen(); }, nullptr);
    }
    for (const RecordLevel& level : LEVELS::GetLevels(LEVELS::BonusTypeId)) winALevel(&level);
}

void Playtest::idle() {
    const double end = now() + setup.seconds.value_or(IDLE_SECONDS);
    while (now() < end && !hasResult()) {
        const Ref<MenuUI> panel = waitingPanel();
        panel.as<MenuGameStart>() ? tapButton(panel->object(), "ok") : runFrame();
    }
    if (hasResult()) child.wait(RESULT_SECONDS);
}

void Playtest::runMonkey() {
    Monkey monkey(setup.pointing, engine().setup.seed);
    for (const double end = now() + setup.seconds.value_or(MONKEY_SECONDS); now() < end; runFrame())
        monkey.act();
    monkey.letGo();
    // The child knows nothing of the monkey's presses, so its own delay between presses wouldn't
    // cover them. These frames also let the game see the fingers lift.
    child.wait(Child::SECONDS_BETWEEN_PRESSES);
}

// The good player's way from level to level

void Playtest::winALevel(const RecordLevel* wanted) {
    // A win that is there already is not this one.
    const Ref<Game> before = Game::currGame();
    // Stays empty if the game at hand isn't won yet, so that winning it counts.
    const Ref<Game> wonBefore = before && before->outcome() == Game::Outcome::Win ? before : nullptr;
    advanceUntil([&] { return waitingPanel().as<MenuGameWin>() && Game::currGame() != wonBefore; }, wanted);
}

void Playtest::advanceUntil(const std::function<bool()>& arrived, const RecordLevel* wanted) {
    deadline = realNow() + PATIENCE_SECONDS;
    while (!arrived()) advance(wanted);
    // Frames run outside this loop have no time limit.
    deadline.reset();
    if (hasResult()) child.wait(RESULT_SECONDS);
}

void Playtest::advance(const RecordLevel* wanted) {
    const Ref<Game> game = Game::currGame();
    // Panels come first. Each branch runs at least a frame, so the deadline is checked however
    // often advanceUntil() calls this.
    if (const Ref<MenuUI> panel = waitingPanel()) return answer(*panel, wanted);
    if (const Ref<Object> adButton = scene().find("close"); adButton && Spot(*adButton).reachable()) {
        child.tap(*adButton);
        return;
    }
    if (!game || !game->isOpen() || game->frozen || MenuUI::anyShowing()) return runFrame();
    if (Game::GetCurrLevel()) return playLevel(*game);

    // Takes a look at the screen, and stops early if it goes away. If no button is found below,
    // these frames have still moved time on.
    if (child.waitUntil([&] { return !game || !game->isOpen(); }, SCREEN_SECONDS)) return;
    if (game.as<GameIndexUI>()) return chooseInIndex(*game, wanted);
    for (const std::string_view way : {"play", "menu", "back"}) {
        if (game->object().find(way)) return tapButton(game->object(), way);
    }
}

void Playtest::playLevel(const Game& game) {
    const Players::Player* player = players().find(game);
    if (!player) throw Stuck("there is no player for " + game.type().name);
    playing = game;
    try {
        // Only an exception from runFrame() ends this. The frame after each call keeps time moving
        // even if the player returns without having run one.
        while (true) {
            (*player)(game, child);
            runFrame();
        }
    } catch (const PlayIsOver&) {
        // Must come before the lift, which runs frames itself: with the game still set, the first
        // of them would throw PlayIsOver again.
        playing.reset();
        child.lift();
    }
}

void Playtest::answer(const MenuUI& panel, const RecordLevel* wanted) {
    const Object& within = panel.object();
    const bool wantsBonus = wanted && isBonus(*wanted);
    if (dynamic_cast<const MenuGameWin*>(&panel)) {
        // "Next" leads through the story. To anywhere else the way is the index.
        const bool isNext =
            !wanted || (!wantsBonus && LEVELS::GetNextLevel(Game::GetCurrLevel()->id) == wanted);
        // After level 3, "ok" is right for level 4 or when nothing is wanted; level 7 or a bonus
        // level needs "cancel".
        tapButton(within, isNext ? "ok" : "cancel");
    } else if (dynamic_cast<const StoryMenu*>(&panel)) {
        tapButton(within, "ok");
    } else if (dynamic_cast<const MenuBonus*>(&panel) && wantsBonus) {
        // chooseInIndex() opens this panel with the "bonus" button, and the cell is tapped here on
        // a later step.
        child.tap(*cellOf(*wanted));
    } else {
        tapButton(within, "cancel");
    }
}

void Playtest::chooseInIndex(const Game& index, const RecordLevel* wanted) {
    // A level that is still locked is replaced by the one in focus, so the story moves on until
    // the wanted one opens. The focus index is raised to 0 if it is negative.
    if (!wanted || !ACCOUNT::IsLevelUnlocked(wanted->id)) {
        wanted = LEVELS::GetLevel(std::max(0, GameIndexUI::CalcFocusIndex()), LEVELS::DefaultTypeId);
    }
    if (isBonus(*wanted)) return tapButton(index.object(), "bonus");

    const Ref<Object> cell = cellOf(*wanted);
    const Object& scroller = *index.object().find("scroller");
    const Vec2 middle = screen().size() / 2.0f;
    for (int swipes = 0; cell && swipes < 40 && !child.tap(*cell); ++swipes) {
        if (!cell || MenuUI::anyShowing()) return;
        // Pulls the cell towards the middle. With the middle at 500 and the cell at 900, the swipe
        // is -300, so the finger goes from 800 to 200. After 40 swipes the next advance() starts
        // afresh.
        const Vec2 swipe{signOf(middle.x - cell->position().x) * middle.x * 0.6f, 0};
        child.drag(Spot::onElement(scroller, middle - swipe), Spot::onScreen(middle + swipe));
    }
}

void Playtest::tapButton(const Object& within, std::string_view name) {
    const Ref<Object> button = within.find(name);
    if (!button) throw Stuck(fmt::format("{} has no button \"{}\"", within.path(), name));
    // A tap that finds the button out of reach is no error; the callers' loops come back to it.
    child.tap(*button);
}
