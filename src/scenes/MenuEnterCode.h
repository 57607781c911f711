#pragma once

#include <string>
#include <vector>

#include "scenes/MenuUI.h"

class Button;

/// The parental gate: what is meant for adults lies behind a sum that a small child can't do.
class MenuEnterCode final : public SingleMenu<MenuEnterCode> {
public:
    Ref<Text> textTitle;
    Ref<Text> textTask;
    Ref<Text> textAnswer;
    /// Cloned for the ten digits.
    Ref<Button> buttonNumberTemplate;
    Asset<AudioClip> audioClick;
    Asset<AudioClip> audioBs;
    Asset<AudioClip> audioWrong;

    void describe(Fields& fields) override;

    /// Opens the gate. `onCorrect` runs only after a right answer, once the panel is gone.
    static void EnterCode(Action onCorrect, Action onCancel, std::string title);
    /// An empty title keeps the last one.
    void Set(Action onCorrect, Action onCancel, std::string title);

    void OnNumber(int n);
    void OnBs();
    /// A wrong answer brings a new sum.
    void OnOk() override;

    void ResetQuestion();
    void OutEnter() { OutEnter(strEnter); }
    /// Shows `str`, and a dash for each digit that it lacks.
    void OutEnter(std::string str);
    void InitButtons();

private:
    void Init() override;

    Action onCorrectAction;
    std::vector<Ref<Button>> buttons;
    std::string strTask, strAnswer, strEnter;
};
