/*
 * Fills the game's panels with their texts, stars, colours and sounds, and leaves the opening and
 * closing to MenuUI. The Set methods open nothing, so they are called before SwitchOn: the win
 * panel reads its level id as the opening starts, and a story panel reads the name of its sound
 * when the opening ends. What is set stays for later openings until it is set again.
 */
#include "scenes/Panels.h"

#include "core/ACCOUNT.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"

// An empty entry is skipped but keeps its place: with a count of 2, entries 0 and 1 are shown. A
// count of 0 hides them all.
void showStars(const std::vector<Ref<Object>>& stars, int count) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (stars[i]) stars[i]->setActive(i < count);
    }
}

void StoryMenu::describe(Fields& fields) {
    MenuUI::describe(fields);
    fields.add("textInfo", textInfo);
}

void StoryMenu::setLine(std::string info, std::string audioName) {
    write(textInfo, std::move(info));
    dictorAudioName = std::move(audioName);
}

// The voice waits until the opening is over and the caller's callback has run, so it does not
// start together with the switch-on sound.
void StoryMenu::SwitchOnDone(const Action& callback) {
    MenuUI::SwitchOnDone(callback);
    PlayDictorAudio(dictorAudioName);
}

void MenuGameStart::describe(Fields& fields) {
    StoryMenu::describe(fields);
    fields.add("textTitle", textTitle);
}

void MenuGameStart::Set(std::string title, std::string info, std::string onOnAudioName) {
    write(textTitle, std::move(title));
    setLine(std::move(info), std::move(onOnAudioName));
}

void MenuGameWin::describe(Fields& fields) {
    StoryMenu::describe(fields);
    fields.add("textResult", textResult);
    fields.add("stars", stars);
    fields.add("buttonReplay", buttonReplay);
    fields.operation("OnReplay", [this] { OnReplay(); });
}

void MenuGameWin::Set(std::string result, std::string info, std::string onOnAudioName, int starCount,
                      std::string levelId) {
    write(textResult, std::move(result));
    setLine(std::move(info), std::move(onOnAudioName));
    showStars(stars, starCount);
    level_id = std::move(levelId);
}

void MenuGameWin::SwitchOn(Action onOk, Action onCancel, Action onReplay, Action onOn) {
    onReplayAction = std::move(onReplay);
    SwitchOn(std::move(onOk), std::move(onCancel), std::move(onOn));
    // Goes by the saved stars of the level given to Set, not by the count on show. At MAX_STARS
    // the button is hidden.
    if (buttonReplay) buttonReplay->setActive(ACCOUNT::GetStars(level_id) < Game::MAX_STARS);
}

// Replaces the base method, so the panel is not switched off and an action given as onOk does not
// run.
void MenuExit::OnOk() {
    Log::debug("Application.Quit");
    engine().quit();
}

void MenuMessage::describe(Fields& fields) {
    MenuUI::describe(fields);
    fields.add("textTitle", textTitle);
    fields.add("textMessage", textMessage);
    fields.add("colorMessageDefault", colorMessageDefault);
    fields.add("colorMessageError", colorMessageError);
    fields.add("audioDefault", audioDefault);
    fields.add("audioError", audioError);
}

void MenuMessage::SwitchOn(std::string title, std::string message, Action onOk, Action onCancel,
                           bool isError) {
    write(textTitle, std::move(title));
    write(textMessage, std::move(message));
    if (textMessage) textMessage->color = isError ? colorMessageError : colorMessageDefault;
    // Chosen before SwitchOn, which plays switchOnAudio. Each message overwrites the clip that was
    // there.
    switchOnAudio = isError ? audioError : audioDefault;
    SwitchOn(std::move(onOk), std::move(onCancel), onOnAction);
}
