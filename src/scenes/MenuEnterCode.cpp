/*
 * Asks for the sum of two random numbers and runs the caller's action on a right answer.
 * `EnterCode` stores the actions through `Set`, which draws a new sum, and then opens the panel.
 * The digit keys build up `strEnter`, which `OnOk` compares with `strAnswer`; both are kept as
 * text.
 */
#include "scenes/MenuEnterCode.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/ListEntry.h"

void MenuEnterCode::describe(Fields& fields) {
    MenuUI::describe(fields);
    fields.add("textTitle", textTitle);
    fields.add("textTask", textTask);
    fields.add("textAnswer", textAnswer);
    fields.add("buttonNumberTemplate", buttonNumberTemplate);
    fields.add("audioClick", audioClick);
    fields.add("audioBs", audioBs);
    fields.add("audioWrong", audioWrong);
    fields.operation("OnBs", [this] { OnBs(); });
}

void MenuEnterCode::Init() {
    SingleMenu::Init();
    ResetQuestion();
    InitButtons();
}

void MenuEnterCode::InitButtons() {
    // Keys that exist are kept, so a second call doesn't double the keypad.
    if (!buttons.empty() || !buttonNumberTemplate) return;
    Object& pattern = buttonNumberTemplate->object();
    // The pattern itself stays hidden; `showCopyOf` turns each copy on.
    pattern.setActive(false);
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        Object& key = showCopyOf(pattern);
        key.name = fmt::format("key-{}", digit);
        write(key.getBelow<Text>(Object::Search::All), std::to_string(digit));
        buttons.push_back(key.get<Button>());
        // `digit` is captured by value, since the loop variable is gone by the time of a click.
        buttons.back()->onClickAction = [this, digit] { OnNumber(digit); };
    }
}

void MenuEnterCode::EnterCode(Action onCorrect, Action onCancel, std::string title) {
    if (!Instance()) return Log::error("There is no parental gate");
    // The sum and the actions are in place before the panel shows.
    Instance()->Set(std::move(onCorrect), std::move(onCancel), std::move(title));
    Instance()->SwitchOn({});
}

void MenuEnterCode::Set(Action onCorrect, Action onCancel, std::string title) {
    onCorrectAction = std::move(onCorrect);
    onCancelAction = std::move(onCancel);
    if (!title.empty()) write(textTitle, std::move(title));
    ResetQuestion();
}

void MenuEnterCode::ResetQuestion() {
    const int a = dice().below(11, 100);
    const int b = dice().below(1, 10);
    strTask = fmt::format("{} + {} =", a, b);
    // The answer's length sets how many digits fit: 95 + 7 gives "102", so three.
    strAnswer = std::to_string(a + b);
    strEnter.clear();
    write(textTask, strTask);
    OutEnter();
}

void MenuEnterCode::OutEnter(std::string str) {
    // Pads on the right with dashes: "1" entered for the answer "102" is shown as "1--".
    write(textAnswer, fmt::format("{:-<{}}", str, strAnswer.size()));
}

void MenuEnterCode::OnNumber(int n) {
    // Digits beyond the answer's length are ignored without a click sound.
    if (n < 0 || n > 9 || strEnter.size() >= strAnswer.size()) return;
    strEnter += std::to_string(n);
    OutEnter();
    PlayAudio(audioClick);
}

void MenuEnterCode::OnBs() {
    PlayAudio(audioBs);
    if (!strEnter.empty()) strEnter.pop_back();
    OutEnter();
}

void MenuEnterCode::OnOk() {
    Log::debug("{} vs {}", strEnter, strAnswer);
    // The texts must match exactly, so an incomplete entry counts as wrong. The action is passed
    // to `SwitchOff` instead of being called here, while the panel is still up.
    if (strEnter == strAnswer) return SwitchOff(onCorrectAction);
    PlayAudio(audioWrong);
    ResetQuestion();
}
