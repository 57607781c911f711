#pragma once

#include <string>
#include <vector>

#include "scenes/MenuUI.h"

/// A panel that shows a line of the story, and speaks it once it is open.
class StoryMenu : public MenuUI {
public:
    Ref<Text> textInfo;

    void describe(Fields& fields) override;

protected:
    void setLine(std::string info, std::string audioName);

private:
    void SwitchOnDone(const Action& callback) override;

    std::string dictorAudioName;
};

/// Gives a level's task. OK starts play.
class MenuGameStart final : public SingleMenu<MenuGameStart, StoryMenu> {
public:
    Ref<Text> textTitle;

    void describe(Fields& fields) override;

    void Set(std::string title, std::string info, std::string onOnAudioName);
};

/// Shows the stars of a win. OK goes on; a replay is offered while the level has stars left to win.
class MenuGameWin final : public SingleMenu<MenuGameWin, StoryMenu> {
public:
    Ref<Text> textResult;
    std::vector<Ref<Object>> stars;
    Ref<Object> buttonReplay;

    void describe(Fields& fields) override;

    void Set(std::string result, std::string info, std::string onOnAudioName, int starCount,
             std::string levelId);
    using MenuUI::SwitchOn;
    void SwitchOn(Action onOk, Action onCancel, Action onReplay, Action onOn);
    void OnReplay() { SwitchOff(onReplayAction); }

private:
    std::string level_id;
    Action onReplayAction;
};

/// OK plays the level again.
class MenuGameFail final : public SingleMenu<MenuGameFail, StoryMenu> {
public:
    void Set(std::string info, std::string onOnAudioName) {
        setLine(std::move(info), std::move(onOnAudioName));
    }
};

/// OK leaves the level, and Cancel resumes it. `InterfaceUI` opens it.
class MenuPause final : public SingleMenu<MenuPause> {};

/// OK quits the game at once.
class MenuExit final : public SingleMenu<MenuExit> {
public:
    void OnOk() override;
};

class MenuMessage final : public SingleMenu<MenuMessage> {
public:
    Ref<Text> textTitle;
    Ref<Text> textMessage;
    Color colorMessageDefault{230 / 255.0f, 130 / 255.0f, 0, 1};
    Color colorMessageError{1, 0, 0, 1};
    Asset<AudioClip> audioDefault;
    Asset<AudioClip> audioError;

    void describe(Fields& fields) override;

    using MenuUI::SwitchOn;
    void SwitchOn(std::string title, std::string message, Action onOk, Action onCancel, bool isError);
};

/// Shows the first `count` of them, and hides the others.
void showStars(const std::vector<Ref<Object>>& stars, int count);
