/*
 * Runs one level from its creation to its removal. `onCreate` sets up camera, interface and music;
 * `BeginScene` then freezes the game, shows an ad if one is due, fades the curtain down and gets
 * to `StartGame`, perhaps by way of the intro panel. Frames keep pause, stars and clock up to date
 * until `decide` accepts a win or a fail. `Close` fades the curtain up and leads through `Kill`,
 * and possibly a video, to `removeScene`. Since fades, ads and panels take time, the steps after
 * them check `leaving` again.
 */
#include "scenes/Game.h"

#include <algorithm>
#include <cmath>

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "core/ROOT.h"
#include "core/RecordLocalization.h"
#include "core/Resident.h"
#include "core/Settings.h"
#include "core/SoundManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/video/Videos.h"
#include "scenes/Darkness.h"
#include "scenes/Panels.h"
#include "services/ANALYTICS.h"
#include "services/BANNER.h"

namespace {

constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
constexpr float WIN_PANEL_DELAY = 1;

// Kept by the engine and not by a game, so the camera and the pause count carry over from one
// scene to the next.
struct SharedByScenes {
    Ref<Game> currGame;
    Ref<Camera> mainCam;
    int pauseCount = 0;
};

constexpr auto loc = RecordLocalization::textOf;

/// The current level, or one without texts and time limits.
const RecordLevel& levelOrBlank() {
    // Static, so the reference handed out stays valid.
    static const RecordLevel blank;
    return Game::GetCurrLevel() ? *Game::GetCurrLevel() : blank;
}

// The last of the three star limits is also the level's time limit; 0 means no clock.
bool isTimed(const RecordLevel& level) {
    return level.timeCooper > 0;
}

// A fail is saved as 0 stars. Without a level nothing is saved.
void saveResult(int stars) {
    if (const RecordLevel* level = Game::GetCurrLevel())
        trySaving([&] { ACCOUNT::AddResults(level->id, stars); });
}

/// Ids only grow, so whatever has a higher one than a scene's own object was made while that scene ran.
void deleteMadeSince(int sceneId) {
    const Ref<Object> camera = Game::mainCam() ? &Game::mainCam()->object() : nullptr;
    for (const Ref<Object>& place : {camera, ObjBase::Root(), Ref(scene().top())}) {
        for (const Ref<Object>& each : ObjBase::GetChilds(place)) {
            // With a scene id of 500, an object with id 501 goes and one with 499 stays. The
            // shared camera may have come from this very scene, so it is spared by name, as are
            // residents.
            if (each && each->id() > sceneId && each != camera && !each->get<Resident>()) each->destroy();
        }
    }
}

}  // namespace

void Game::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("soundEnvironment", soundEnvironment);
    fields.add("soundStart", soundStart);
    fields.add("soundWin", soundWin);
    fields.add("soundFail", soundFail);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToWin", messageToWin);
    fields.add("messageToFail", messageToFail);
    fields.add("onGoMessage", onGoMessage);
    fields.add("onStartMessage", onStartMessage);
    fields.add("onFinishMessage", onFinishMessage);
    fields.add("onWinMessage", onWinMessage);
    fields.add("onFailMessage", onFailMessage);
    fields.add("onKillMessage", onKillMessage);
    fields.add("interfaceOn", interfaceOn);
    fields.operation("GameWin", [this] { GameWin(); });
    fields.operation("GameFail", [this] { GameFail(); });
    fields.operation("Close", [this] { Close(); });
    fields.operation("OnMainMenu", [this] { OnMainMenu(); });
    fields.operation("ShowRewardedVideo", [this] { ShowRewardedVideo(); });
}

Ref<Game>& Game::currGame() {
    return engine().state<SharedByScenes>().currGame;
}

Ref<Camera>& Game::mainCam() {
    return engine().state<SharedByScenes>().mainCam;
}

int& Game::pauseCount() {
    return engine().state<SharedByScenes>().pauseCount;
}

std::function<void()> Game::callback(void (Game::*step)()) {
    // Holds a `Ref` and not a bare `this`, because a curtain or panel may call after the game is
    // gone; the call then does nothing.
    return [self = Ref(this), step] {
        if (self) ((*self).*step)();
    };
}

// Creation

void Game::onCreate() {
    // A scene opened without choosing a level finds its level by the scene's name. There may be
    // none, so later code still tests for null.
    if (!GetCurrLevel()) SetCurrLevel(LEVELS::GetLevelByVisual(content().sceneName()));
    initROOT();
    interFace = InterfaceUI::Instance();
    if (interFace) interFace->Check();
    RemoveCamera();
    object().setParent(Root());
    // Set before `InitInterface` and `Init`, so whatever they call can already find this game.
    currGame() = this;
    InitInterface();
    startMusic();
    Init();
    ready = true;
}

// Leaves one main camera. The first scene's is adopted; later a tagged camera below this game's
// object takes over if there is one, and the other tagged cameras are destroyed.
void Game::RemoveCamera() {
    if (!mainCam()) {
        SetMainCam(Camera::main());
    } else {
        const std::vector<Ref<Camera>> own = object().getAllBelow<Camera>();
        const auto tagged =
            std::ranges::find(own, MAIN_CAMERA_TAG, [](auto& each) { return each->object().tag; });
        if (tagged != own.end()) SetMainCam(*tagged);
        for (const Ref<Object>& each : scene().findAllWithTag(MAIN_CAMERA_TAG)) {
            if (!each || each.get() == &mainCam()->object()) continue;
            Log::debug("destroy camera {}", each->name);
            each->destroy();
        }
    }
    // Moved out of the scene's own object, so that it isn't deleted along with it.
    if (mainCam()) mainCam()->object().setParent(Root());
}

void Game::InitInterface() {
    if (!interFace) return;
    if (interFace->interfaceGame) interFace->interfaceGame->setActive(interfaceOn);
    interFace->clearRing();
    if (const RecordLevel& level = levelOrBlank(); interfaceOn && isTimed(level)) {
        interFace->InitStars(level.timeCooper, level.timeSilver, level.timeGold);
        // Shows the full time before the clock starts to run.
        OutTime(level.timeCooper);
    }
    interFace->SetStars(MAX_STARS);
}

void Game::startMusic() {
    SoundManager::init();
    SoundManager& music = *SoundManager::MANAGER();
    music.startSound(soundEnvironment);
    music.setVolume(1);
    // With music off the sound is started all the same and then muted.
    if (!ACCOUNT::GetMusicState()) music.Mute();
}

// Starting

void Game::BeginScene() {
    // Lasts until `Go`, so each way through the ads and the curtain has to end there unless the
    // game is being left.
    freeze();
    CheckStartInterstitial();
}

void Game::CheckStartInterstitial() {
    const bool adIsDue = settings().adsMode && BANNER::RequiredInterstitial();
    adIsDue ? ShowInterstitial() : DownDarkness();
}

void Game::ShowInterstitial() {
    // The result is ignored: the game goes on whether or not an ad was shown.
    BANNER::ShowInterstitial(*this, [this](BannerResult) { DownDarkness(); });
}

void Game::ShowRewardedVideo() {
    BANNER::ShowRewardedVideo(*this, [this](BannerResult, int) { DownDarkness(); });
}

void Game::DownDarkness() {
    // While the game is being left the curtain is going up, and must not be sent down again.
    if (leaving) return;
    const Ref<Darkness> curtain = Darkness::Instance();
    curtain ? curtain->FadeDown(callback(&Game::Go)) : Go();
}

void Game::Go() {
    // Asked again, because `Close` may have been called during the fade.
    if (leaving) return;
    unfreeze();
    SendMessage(onGoMessage);
    // Without a level or interface the intro is skipped, and with it `onStartMessage` and the
    // starting sound.
    GetCurrLevel() && interfaceOn ? OutMenuIntro() : StartGame();
}

void Game::OutMenuIntro() {
    const Ref<MenuGameStart> panel = MenuGameStart::Instance();
    // A missing panel counts as if the player had pressed start.
    if (!panel) return OnStartGame();
    const RecordLevel& level = levelOrBlank();
    panel->Set(level.txt_title.getStringOrRussian(), level.txt_intro.getStringOrRussian(), level.audio_intro);
    panel->SwitchOn(callback(&Game::OnStartGame), callback(&Game::OnMainMenu), {});
}

void Game::OnStartGame() {
    SendMessage(onStartMessage);
    SoundStartPlay();
    StartGame();
}

void Game::SoundStartPlay() {
    if (!soundStart) return;
    // `onFrame` takes this back once the sound has ended, for which `soundStartPlaying` is the
    // reminder.
    SoundManager::makeRoomForVoice(true);
    playAudio(soundStart);
    soundStartPlaying = true;
}

void Game::StartGame() {
    // Setting both makes `playTime` 0 even if the game is paused at this moment. Until here
    // `startTime` is negative, which marks a game that hasn't begun.
    startTime = pauseTime = now();
    // A message sent on starting may have decided the level already.
    started = decision == Outcome::None;
    onGameEvent.raise(GameEventType::GameStart);
    ANALYTICS::levelStart(GetCurrLevel());
}

// Playing

void Game::onFrame() {
    Update_This_Always();
    if (!finished && startTime >= 0) checkAndroidButtons();
    if (!alive()) return;
    if (soundStartPlaying && !GetAudioSource().isPlaying()) {
        soundStartPlaying = false;
        SoundManager::makeRoomForVoice(false);
    }
    UpdatePause();
    if (paused) return;
    Update_This();
    if (alive() && started && startTime >= 0 && GetCurrLevel()) updateStarsAndClock();
}

void Game::checkAndroidButtons() {
    const Input& keys = input();
    // Pauses beyond this game's own belong to something else: with a count of 2 and one of its
    // own, another holder is showing, and Escape is left to it.
    const bool spriteMenuShows = pauseCount() > ownPauses;
    if (keys.keyPressed(Key::Escape) && !MenuUI::anyShowing() && !spriteMenuShows) onAndroidEscape();
    if (keys.keyPressed(Key::Home)) onAndroidHome();
    if (keys.keyPressed(Key::Menu)) onAndroidMenu();
    if (keys.keyPressed(Key::Left)) onKeyboardLeft();
    if (keys.keyPressed(Key::Right)) onKeyboardRight();
    if (keys.keyPressed(Key::Up)) onKeyboardUp();
    if (keys.keyPressed(Key::Down)) onKeyboardDown();
    if (keys.keyPressed(Key::KeypadEnter) || keys.keyPressed(Key::Return)) onKeyboardEnter();
}

void Game::onAndroidEscape() {
    Log::debug("onAndroidEscape");
    if (interFace) interFace->OnPause();
}

void Game::addPauses(int count) {
    pauseCount() += count;
    // Remembered separately, so that `onDestroy` can give back exactly this game's share.
    ownPauses += count;
    UpdatePause();
}

void Game::UpdatePause() {
    // Acts only when the count passes between zero and above; going from 1 to 2 changes nothing.
    if (paused == (pauseCount() > 0)) return;
    paused = !paused;
    if (paused) {
        pauseTime = now();
        onPauseStart();
    } else {
        // Moves the start forward by the length of the pause. Started at 10, paused at 15 and
        // resumed at 25, the game has its start at 20, so at 26 it has been played for 6 seconds.
        if (startTime >= 0) startTime += now() - pauseTime;
        onPauseEnd();
    }
}

float Game::playTime() const {
    // During a pause the time stands at the moment the pause began.
    return startTime < 0 ? 0 : static_cast<float>((paused ? pauseTime : now()) - startTime);
}

// Expects the limits to rise from gold to cooper, and counts a limit itself as met. With 30, 60
// and 90, a time of 30 gives 3 stars, 45 gives 2, 90 gives 1 and 91 gives 0.
int Game::currStars() {
    const RecordLevel& level = levelOrBlank();
    const float elapsed = playTime();
    if (!isTimed(level)) return 0;
    if (elapsed <= level.timeGold) return 3;
    if (elapsed <= level.timeSilver) return 2;
    return elapsed <= level.timeCooper ? 1 : 0;
}

void Game::updateStarsAndClock() {
    if (const int stars = currStars(); interFace && stars != lastStars) {
        interFace->SetStars(stars);
        lastStars = stars;
    }
    if (!isTimed(levelOrBlank())) return;
    const float timeLeft = levelOrBlank().timeCooper - playTime();
    // Clamped for display only; the test below needs the negative value. `GameFail` clears
    // `started` through `decide`, so the clock isn't looked at again.
    OutTime(std::max(timeLeft, 0.0f));
    if (timeLeft < 0) GameFail();
}

void Game::OutTime(float time) {
    if (!interFace) return Log::error("No interface found!");
    // The ring rounds and the text rounds down: 12.7 seconds left give 13 on the ring and "12" as
    // text.
    interFace->SetProgressCircle(roundToInt(levelOrBlank().timeCooper), roundToInt(time),
                                 getTimeMinSec(time, true));
}

// With `dig`, 125.8 gives "2:05" and 45 gives "45". Without it the localized words for minutes and
// seconds are put in.
std::string Game::getTimeMinSec(float time, bool dig) {
    const int wholeSeconds = static_cast<int>(std::floor(time));
    const int minutes = wholeSeconds / 60, seconds = wholeSeconds % 60;
    if (dig) return minutes < 1 ? std::to_string(seconds) : fmt::format("{}:{:02}", minutes, seconds);
    if (minutes < 1) return fmt::format("{} {}", seconds, loc("sec"));
    return fmt::format("{}{} {:02} {}", minutes, loc("min"), seconds, loc("sec"));
}

void Game::CatchMessage(std::string_view message) {
    if (message == "MENU_MESSAGE_START") {
        OnStartGame();
    } else if (message == "MENU_MESSAGE_NEXT") {
        OnNextGame();
    } else if (message == "MENU_MESSAGE_REPLAY") {
        OnReplay();
    } else if (message == "MENU_MESSAGE_MAIN") {
        OnMainMenu();
    } else if (!finished && (message == messageToWin || message == messageToFail)) {
        // Set before the result is handled, so a win or fail message sent meanwhile doesn't come
        // through here again. It also ends the key handling in `onFrame`.
        finished = true;
        message == messageToWin ? GameWin() : GameFail();
    }
    // The steps above may have ended the game. Otherwise a subclass gets the message even if it
    // was handled here.
    if (alive()) CatchMessage_This(message);
}

// Deciding

void Game::GameWin() {
    const RecordLevel& level = levelOrBlank();
    if (!isTimed(level)) return GameWin(1, "");
    const float elapsed = playTime();
    // A win gives at least one star: with limits of 30 and 60, 45 seconds give 2 stars and 100
    // give 1.
    GameWin(elapsed < level.timeGold ? 3 : elapsed < level.timeSilver ? 2 : 1, elapsed);
}

void Game::GameWin(int stars, float dt) {
    GameWin(stars, dt, loc("time") + ": " + getTimeMinSec(dt, false));
}

void Game::GameWin(int stars, std::string_view strLocKey, int val) {
    // A value of 0 is shown as the localized "no" in place of the number.
    GameWin(stars, loc(strLocKey) + ": " + (val == 0 ? loc("no") : std::to_string(val)));
}

void Game::GameWin(int stars, std::string strRes) {
    GameWin(stars, playTime(), std::move(strRes));
}

// The other forms of `GameWin` end here, so `decide` guards them all, and a refused win saves,
// sends and shows nothing.
void Game::GameWin(int stars, float time, std::string strRes) {
    if (!decide(Outcome::Win, stars)) return;
    // Before the save, from which analytics learns whether this is the first win.
    if (GetCurrLevel()) ANALYTICS::levelComplete(GetCurrLevel()->id, stars, time);
    saveResult(stars);
    onGameEvent.raise(GameEventType::GameWin);
    playAudio(soundWin);
    SendMessage(onWinMessage);
    // The text is copied, as the panel comes a second later. The player may leave in that time,
    // which `outMenuWin` checks.
    after(WIN_PANEL_DELAY, [this, stars, strRes] { outMenuWin(stars, strRes); });
}

void Game::GameFail() {
    if (!decide(Outcome::Fail, 0)) return;
    if (GetCurrLevel()) ANALYTICS::levelFailed(GetCurrLevel()->id);
    saveResult(0);
    onGameEvent.raise(GameEventType::GameFail);
    playAudio(soundFail);
    outMenuFail();
    SendMessage(onFailMessage);
}

// The gate for both results: a caller that gets false must do nothing more. Clearing `started`
// stops the clock and keeps `OnMainMenu` from reporting a decided level as aborted.
bool Game::decide(Outcome result, int stars) {
    if (!isOpen()) return false;
    started = false;
    decision = result;
    wonStars = stars;
    // Timed waits and tweens run on behind the pause panel, and may end the level there.
    if (interFace) interFace->dismissPause();
    return true;
}

void Game::outMenuWin(int stars, const std::string& strResult) {
    const Ref<MenuGameWin> panel = MenuGameWin::Instance();
    if (!panel || leaving) return;
    const RecordLevel& level = levelOrBlank();
    panel->Set(strResult, level.txt_finish.getStringOrRussian(), level.audio_finish, stars, level.id);
    panel->SwitchOn(callback(&Game::OnNextGame), callback(&Game::OnMainMenu), callback(&Game::OnReplay), {});
}

void Game::outMenuFail() {
    const Ref<MenuGameFail> panel = MenuGameFail::Instance();
    if (!panel || leaving) return;
    panel->Set(levelOrBlank().txt_fail.getStringOrRussian(), levelOrBlank().audio_fail);
    panel->SwitchOn(callback(&Game::OnReplay), callback(&Game::OnMainMenu), {});
}

// Leaving

void Game::OnNextGame() {
    // Only this way out asks for the level's video. Once another way has been taken, a late tap
    // must not add it.
    if (!leaving) playVideo = true;
    Close(ROOT::MESSAGE_NEXT_GAME);
}

void Game::OnReplay() {
    Close(ROOT::MESSAGE_RESTART_GAME);
}

void Game::OnMainMenu() {
    // Has to come before `Close`, which sets `leaving`. `started` is true just between `StartGame`
    // and the decision, so this reports levels left midway.
    if (started && !leaving) ANALYTICS::levelAbort(GetCurrLevel());
    Close(ROOT::MESSAGE_MAIN_MENU);
}

void Game::Close(std::string killMessage) {
    // The first reason for leaving wins; later calls can't change where the game goes.
    if (!leaving) onKillMessage = std::move(killMessage);
    Close();
}

void Game::Close() {
    // Sets the flag and tests its old value in one step, so a second call doesn't start another
    // fade.
    if (std::exchange(leaving, true)) return;
    const Ref<Darkness> curtain = Darkness::Instance();
    curtain ? curtain->FadeUp(callback(&Game::Kill)) : Kill();
}

void Game::Kill() {
    if (std::exchange(killed, true)) return;
    // Needed when `Kill` is called without `Close` before it.
    leaving = true;
    Log::debug("------- Scene.Kill: name={}", object().name);
    const std::string& video = levelOrBlank().video;
    if (!playVideo || video.empty()) return removeScene();
    // The scene stays until the video has ended. This game is the owner, so the action that
    // captures `this` isn't called once the game is gone.
    videos().playFullScreen(*this, {.url = video, .file = {}}, [this] { removeScene(); });
}

void Game::removeScene() {
    // Read first, because the object is deleted before the id is used.
    const int sceneId = objectId();
    MenuUI::dismissAll();
    SendMessage(onKillMessage);
    Delete();
    deleteMadeSince(sceneId);
    // The sky belongs to the graphics and not to an object, so deleting the scene's objects
    // wouldn't clear it.
    graphics().sky = nullptr;
}

void Game::onDestroy() {
    // Gives back pauses still held, or the next scene would start paused. With a shared count of 3
    // and 2 of its own, 1 remains.
    pauseCount() -= std::exchange(ownPauses, 0);
    Log::debug("{} destroyed", object().name);
}

// Helpers for mini-games

float Game::simpleRate(int failsMax) {
    if (!GetCurrLevel()) return 0;
    return std::clamp(divideOr(ACCOUNT::GetFailsInRow(GetCurrLevel()->id), failsMax), 0.0f, 1.0f);
}

// The share of stars still to be won: 1 with none, 0 with `MAX_STARS`. Without a level it is 1.
float Game::simpleRateStars() {
    if (!GetCurrLevel()) return 1;
    // In floats, since an edited save may hold any number of stars.
    return (static_cast<float>(MAX_STARS) - static_cast<float>(ACCOUNT::GetStars(GetCurrLevel()->id))) /
           MAX_STARS;
}

void Game::setAnimation(Ref<Object> obj, const Asset<AnimationClip>& clip, float speed) {
    if (!obj || !clip) return;
    Animation& animation = obj->getOrAdd<Animation>();
    animation.setClip(clip);
    animation.setSpeed(speed);
    // A negative speed plays backwards, so it has to begin at the end. The clip must be set by
    // now, since the length depends on it.
    animation.setTime(speed < 0 ? animation.length() : 0);
    animation.play();
}
