/*
 * Runs the engine's frames, times them and groups them into visits, one for each scene loaded. A
 * frame that is about to load a scene closes the old visit and opens the next; other frames add
 * their timings to the current one. After each frame the result is noted and any due screenshot
 * taken. finish() completes a report and hands it over, so the owner must call it once more for
 * the last scene.
 */
#include "playtest/Recorder.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/Resident.h"
#include "core/SoundManager.h"
#include "platform/base/Files.h"
#include "platform/content/Content.h"
#include "platform/net/Web.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/PictureDecoder.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/video/Videos.h"
#include "playtest/Panels.h"
#include "sprites/TouchObject.h"

namespace {

/// Seconds of play. Each shot replaces the one before, so a level that is won quickly has one too.
constexpr std::array PLAY_SHOT_TIMES{1.5f, 5.0f, 12.0f};
constexpr float SCREEN_SHOT_TIME = 2;
/// By then the stars have popped in.
constexpr int RESULT_SHOT_FRAME = 80;

template <class Work>
float millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Marks a point in time by the highest id so far; countStrays() relies on later objects having
// higher ids.
int newestId() {
    int newest = 0;
    scene().top().forTree([&](const Object& each) { newest = std::max(newest, each.id()); });
    return newest;
}

/// The objects with ids in that range that don't serve the whole run.
int countStrays(int afterId, int lastId) {
    // The range leaves out its start and includes its end: after 100 up to 250 covers 101 to 250,
    // which is what appeared between two loads.
    int count = 0;
    scene().top().forTree([&](const Object& each) {
        if (each.id() <= afterId || each.id() > lastId || each.getAbove<Resident>()) return;
        Log::warning("left over: {}", each.path());
        ++count;
    });
    return count;
}

/// Between two scenes nothing should be paused, locked or moving. Only the music may be fading.
int countHolds() {
    const auto moving = std::ranges::count_if(tweens().objects(), [](const Ref<Object>& each) {
        return !each->get<SoundManager>() && !each->getAbove<Camera>();
    });
    // Absolute values, since a count below zero is out of balance too, and one pause with -1 locks
    // would otherwise add up to nothing.
    const int count =
        static_cast<int>(moving) + std::abs(Game::pauseCount()) + std::abs(TouchObject::locks_count());
    if (count > 0) {
        Log::warning("left over: {} tweens, {} pauses, {} locks", moving, Game::pauseCount(),
                     TouchObject::locks_count());
    }
    return count;
}

}  // namespace

Recorder::Recorder(Setup setup) : setup(std::move(setup)) {
    if (this->setup.draw) graphics().attachOffscreen();
    graphics().drawsEveryFrame = false;  // drawing is timed by itself
}

void Recorder::runFrame() {
    // These waits stay outside the timed calls, so they don't count as update time.
    web().wait();
    pictures().wait();
    videos().wait();
    // Asked before the frame, because the frame itself does the loading; beginVisit() runs it.
    // Without a visit or a scene to load, no frame runs at all.
    if (content().isLoadingScene()) {
        beginVisit();
    } else if (visit) {
        visit->report.updateMs.push_back(millisecondsOf([] { engine().frame(FRAME); }));
        if (setup.draw) {
            visit->report.drawMs.push_back(millisecondsOf([] { graphics().draw(); }));
            visit->report.drawCalls = std::max(visit->report.drawCalls, graphics().drawCalls());
        }
    }
    observe();
}

void Recorder::beginVisit() {
    // Must be read before finish() discards the visit. For the first scene both ends of the range
    // are the newest id, so no strays are counted.
    const int previousBegan = visit ? visit->lastIdBefore : newestId();
    finish();
    Visit next{.began = now(), .errorsBefore = Log::errorCount(), .lastIdBefore = newestId()};
    // Counted before the loading frame, while nothing of the new scene can have started a tween or
    // a pause.
    next.report.leftovers = countHolds();
    next.report.loadMs = millisecondsOf([&] {
        engine().frame(FRAME);
        if (setup.draw) graphics().draw();
    });
    // Only now, since the old camera stays until the new scene brings its own.
    next.report.leftovers += countStrays(previousBegan, next.lastIdBefore);
    next.report.scene = content().sceneName();
    next.game = Game::currGame();
    next.isLevel = next.game && Game::GetCurrLevel();
    visit = std::move(next);
}

void Recorder::observe() {
    if (!visit || !visit->game) return;
    // Copied after each frame, since the game may be gone by the time the report is finished.
    visit->report.result = visit->game->outcome();
    visit->report.stars = visit->game->starsWon();
    // Any frame from now on may be the scene's last.
    if (visit->game->isLeaving()) visit->report.stateHash = hashOfScene();
    takeDueShots();
}

void Recorder::finish() {
    if (!visit) return;
    SceneReport& report = visit->report;
    // If the game is already gone, the hash taken while it was leaving stands. Otherwise it is
    // taken now, and a screen that had no shot yet gets one.
    if (visit->game || report.stateHash == 0) {
        report.stateHash = hashOfScene();
        if (!visit->isLevel && !visit->shotStart) shoot("");
    }
    report.gameSeconds = now() - visit->began;
    report.errors = Log::errorCount() - visit->errorsBefore;
    setup.onReport(report);
    // Makes a second call do nothing, so no scene is reported twice.
    visit.reset();
}

void Recorder::takeDueShots() {
    const Game& game = *visit->game;
    const Ref<MenuUI> panel = waitingPanel();
    if (!visit->isLevel) {
        // A screen that is left before its time gets its shot on the way out.
        const bool due = since(visit->began) >= SCREEN_SHOT_TIME || game.isLeaving();
        if (due && !std::exchange(visit->shotStart, true)) shoot("");
    } else if (panel.as<MenuGameStart>()) {
        if (!std::exchange(visit->shotStart, true)) shoot("-start");
    } else if (isResultPanel(panel)) {
        // Compares for equality, so the panel is shot once, however long it stays.
        if (++visit->resultFrames == RESULT_SHOT_FRAME) shoot("-end");
    } else if (game.isOpen() && !MenuUI::anyShowing() && visit->playShots < PLAY_SHOT_TIMES.size() &&
               game.playTime() >= PLAY_SHOT_TIMES[visit->playShots]) {
        // Counts the shots taken and so picks the next time. A level won after 6 seconds is shot
        // at 1.5 and 5, and the second picture stays.
        ++visit->playShots;
        shoot("-play");
    }
}

void Recorder::shoot(std::string_view suffix) const {
    // An empty folder turns screenshots off.
    if (setup.shotsFolder.empty() || !Camera::main()) return;
    replaceFile(fmt::format("{}/{}{}.png", setup.shotsFolder, visit->report.scene, suffix),
                graphics().screenshot().toPng());
}
