/*
 * Keeps the two callbacks, shows the stars and lays out the buttons to match, then has onReplay
 * and onNext hand their callback to the menu's kill action and close it.
 */
#include "scenes/MenuReplay.h"

#include "scenes/LevelLook.h"

void MenuReplay::describe(Fields& fields) {
    Menu::describe(fields);
    fields.add("buttonReplay", buttonReplay);
    fields.add("buttonNext", buttonNext);
}

void MenuReplay::init() {
    Log::debug("{}", object().name);
}

void MenuReplay::Init(int stars, std::function<void()> replay, std::function<void()> next) {
    // Stored before setButtons, which chooses the layout by actionReplay.
    actionReplay = std::move(replay);
    actionNext = std::move(next);
    setStars(stars);
    setButtons();
}

void MenuReplay::setStars(int stars) {
    showSpriteStars(object(), stars);
}

void MenuReplay::setButtons() {
    if (!buttonReplay) buttonReplay = requireObject("button-replay");
    if (!buttonNext) buttonNext = requireObject("button-next");
    if (!buttonReplay || !buttonNext) return;

    buttonReplay->setActive(actionReplay != nullptr);
    if (actionReplay) {
        // Mirrors the replay button across x = 0: from (-120, 40) the other goes to (120, 40).
        buttonNext->setPosition(buttonReplay->position() * Vec3(-1, 1, 1));
    } else {
        buttonNext->setXY({0, buttonNext->xy().y});
    }
}

void MenuReplay::closeAndRun(const std::function<void()>& action) {
    // Set before Close, so that it is in place when the closing starts. With an empty action the
    // menu just closes.
    if (action) SetOnKillAction(action);
    Close();
}
