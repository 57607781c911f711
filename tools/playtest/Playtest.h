#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "playtest/Child.h"
#include "playtest/Recorder.h"
#include "scenes/MenuUI.h"

/// The good player could not get on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game in the current engine, which must be wired and have no scene yet.
class Playtest {
public:
    enum class Player { Good, Idle, Monkey };

    struct Setup {
        /// The level or screen to open. Empty for the whole story, from the boot screen on.
        std::string scene;
        Player player = Player::Good;
        /// Of `Idle` at most, and of `Monkey`.
        std::optional<float> seconds;
        Child::Pointing pointing = Child::Pointing::Touch;
        Recorder::Setup recording;
    };

    /// Gives the save a star for each level before that scene's, as a child who has got there would have. So
    /// the index leads back to it.
    static void unlock(std::string_view scene);

    explicit Playtest(Setup setup);

    /// Throws `Stuck` with the reason. Every scene that was reached is reported either way.
    void run();

private:
    void runFrame();
    void playScene();
    void playStory();
    void idle();
    void runMonkey();

    /// From wherever things stand, until the win panel of a level is on. The index leads to `wanted`.
    void winALevel(const RecordLevel* wanted);
    /// Takes the good player's next step. `wanted` is as above.
    void advance(const RecordLevel* wanted);
    void advanceUntil(const std::function<bool()>& arrived, const RecordLevel* wanted);
    void playLevel(const Game& game);
    void answer(const MenuUI& panel, const RecordLevel* wanted);
    void chooseInIndex(const Game& index, const RecordLevel* wanted);
    void tapButton(const Object& within, std::string_view name);

    Setup setup;
    Recorder recorder;
    Child child;
    /// The level in which a mini-game's player is at work.
    std::optional<Ref<const Game>> playing;
    /// The real time by which the good player must have got somewhere.
    std::optional<double> deadline;
};
