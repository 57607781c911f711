#pragma once

#include <string>
#include <string_view>

#include "core/ObjBase.h"
#include "core/RecordLevel.h"
#include "scenes/InterfaceUI.h"

class Camera;

/// Runs a scene, whose whole content hangs below its object. Every screen and mini-game is a subclass.
///
///     Init         on creation: find the scene's objects and wire them up
///     BeginScene   the tree is frozen while the curtain goes down
///     Go           the tree is unfrozen, and a level shows its start panel
///     StartGame    play begins, and with it the clock
///     Update_This  every frame that is not paused, also before play and after it
///     GameWin or GameFail, which save the result and show a panel
///     Close        the curtain goes up, and `Kill` removes the scene
///
/// A play is decided once and a scene leaves once, so a subclass need not guard these calls.
class Game : public ObjBase {
public:
    enum class GameEventType { GameStart = 1, GameWin, GameFail, GamePause, GameUnpause };
    enum class Outcome { None, Win, Fail };

    static constexpr int MAX_STARS = 3;

    Asset<AudioClip> soundEnvironment;
    /// Played over lowered music when the start panel is confirmed.
    Asset<AudioClip> soundStart;
    Asset<AudioClip> soundWin;
    Asset<AudioClip> soundFail;

    /// For subclasses that start on a message.
    std::string messageToStart;
    std::string messageToWin;
    std::string messageToFail;
    std::string onGoMessage;
    std::string onStartMessage;
    /// For subclasses to send.
    std::string onFinishMessage;
    std::string onWinMessage;
    std::string onFailMessage;
    /// Tells the root object what to open once the scene is removed.
    std::string onKillMessage;

    /// Whether there are a star ring, a pause button and a start panel.
    bool interfaceOn = true;

    Event<GameEventType> onGameEvent;

    void describe(Fields& fields) override;

    // What all scenes share

    /// The newest `Game`; empty between two scenes.
    static Ref<Game>& currGame();
    static Ref<Game> GetPage() { return currGame(); }
    /// The one main camera. A scene's own camera replaces it, and is moved below the root object before
    /// `Init`.
    static Ref<Camera>& mainCam();
    /// The scene is paused while this is above 0.
    static int& pauseCount();
    /// Null on the screens between levels.
    static const RecordLevel* GetCurrLevel() { return currentLevel().currLevel; }
    static void SetCurrLevel(const RecordLevel* level) { currentLevel().set(level); }
    static const RecordLevel* lastValidLevel() { return currentLevel().lastValidLevel; }

    // Deciding. Only the first call counts, and none once the scene is leaving.

    /// Rated by the level's time limits; one star without any.
    void GameWin();
    /// The result is the time `dt`.
    void GameWin(int stars, float dt);
    /// The result is a count: "mistakes: 2".
    void GameWin(int stars, std::string_view strLocKey, int val);
    void GameWin(int stars, std::string strRes);
    void GameWin(int stars, float time, std::string strRes);
    void GameFail();

    // Pausing. The hooks run within the call. What a scene has not given back goes with it.

    void Pause() { addPauses(1); }
    void UnPause() { addPauses(-1); }
    bool IsPaused() const { return paused; }
    double GetPauseTime() const { return pauseTime; }

    // Leaving. The first call says where to.

    void Close();
    void Close(std::string killMessage);
    void OnMainMenu();
    /// Removes the scene and all that it made outside its tree, after the level's video if one is due.
    void Kill();

    /// The curtain goes down when the video is over, whatever came of it.
    void ShowRewardedVideo();

    // Where things stand

    bool Ready() const { return ready; }
    bool isStarted() const { return started; }
    bool isLeaving() const { return leaving; }
    Outcome outcome() const { return decision; }
    /// Of this play; 0 unless it is won.
    int starsWon() const { return wonStars; }
    /// Whether it is neither decided nor leaving.
    bool isOpen() const { return decision == Outcome::None && !leaving; }
    /// Seconds since `StartGame`, less the pauses.
    float playTime() const;

    // For making a level easier: both run from 0 to 1.

    /// The level's fails in a row, out of `failsMax`.
    static float simpleRate(int failsMax = 5);
    /// The share of the level's stars that is still to be won.
    static float simpleRateStars();

    static bool isAvailable(int /*pageNumber*/) { return false; }
    int getStars() const { return -1; }
    void saveStars(int /*stars*/) {}

    /// Plays the clip from its start, or from its end when `speed` is negative.
    static void setAnimation(Ref<Object> obj, const Asset<AnimationClip>& clip, float speed = 1);
    /// "2:05" with `dig`, and else "2min 05 sec".
    static std::string getTimeMinSec(float time, bool dig);

protected:
    virtual void Init() {}
    virtual void BeginScene();
    /// Leads to `DownDarkness`, after an ad if one is due.
    virtual void CheckStartInterstitial();
    virtual void Go();
    virtual void StartGame();
    /// What the star ring shows during play. This one goes by the level's time limits.
    virtual int currStars();

    virtual void Update_This_Always() {}
    virtual void Update_This() {}
    /// Overrides call these two, which raise the events.
    virtual void onPauseStart() { onGameEvent.raise(GameEventType::GamePause); }
    virtual void onPauseEnd() { onGameEvent.raise(GameEventType::GameUnpause); }
    virtual void CatchMessage_This(std::string_view /*message*/) {}

    // Keys, from `StartGame` until `finished` is set. While a panel shows, Escape belongs to the panel.
    virtual void onAndroidEscape();
    virtual void onAndroidHome() { Log::debug("onAndroidHome"); }
    virtual void onAndroidMenu() { Log::debug("onAndroidMenu"); }
    virtual void onKeyboardLeft() { Log::debug("onKeyboardLeft"); }
    virtual void onKeyboardRight() { Log::debug("onKeyboardRight"); }
    virtual void onKeyboardUp() { Log::debug("onKeyboardUp"); }
    virtual void onKeyboardDown() { Log::debug("onKeyboardDown"); }
    virtual void onKeyboardEnter() { Log::debug("onKeyboardEnter"); }

    // Overrides call these.
    void CatchMessage(std::string_view message) override;
    void onDestroy() override;

    void ShowInterstitial();
    void DownDarkness();
    void OnStartGame();
    void SoundStartPlay();
    void OnNextGame();
    void OnReplay();
    /// Shows the seconds that are left on the ring.
    void OutTime(float time);

    /// Empty when the game runs without its interface.
    Ref<InterfaceUI> interFace;
    /// From `StartGame` until the level is decided. Clearing it stops the countdown and the live stars.
    bool started = false;
    /// Set when a message has decided the level, and by subclasses that have done their work.
    bool finished = false;
    /// When play began, moved on by every pause; negative before that.
    double startTime = -1;

private:
    void onCreate() final;
    void onStart() final { BeginScene(); }
    void onFrame() final;

    void RemoveCamera();
    static void SetMainCam(Ref<Camera> cam) { mainCam() = cam; }
    void InitInterface();
    void startMusic();

    void checkAndroidButtons();
    void addPauses(int count);
    void UpdatePause();
    void updateStarsAndClock();

    /// False when it is too late for that.
    bool decide(Outcome result, int stars);
    void OutMenuIntro();
    void outMenuWin(int stars, const std::string& strResult);
    void outMenuFail();
    void removeScene();

    /// A call of `step` for those who may outlive this scene; it does nothing once the scene is gone.
    std::function<void()> callback(void (Game::*step)());

    bool ready = false;
    bool paused = false;
    double pauseTime = -1;
    int ownPauses = 0;
    int lastStars = -1;
    bool soundStartPlaying = false;
    Outcome decision = Outcome::None;
    int wonStars = 0;
    bool playVideo = false;
    bool leaving = false;
    bool killed = false;
};
