#pragma once

// The settings' controls for the world. Those for canvases are in ButtonSwitcher.h.

#include <string>
#include <string_view>

#include "behaviours/Buttons.h"
#include "core/Language.h"

/// Switches the music, and follows when something else does.
class ControlMusic final : public ObjectButton {
private:
    void onStart() override;
    void onFrame() override;
    void onTap() override;

    void showMusic();

    bool muted = false;
};

/// Switches the sound effects and voices.
class ControlSound final : public ObjectButton {
private:
    void onStart() override;
    void onTap() override;
};

/// Chooses its language, and is pale while another is current.
class ControlLanguage final : public TouchObject {
public:
    Language language = Language::Unknown;

    void describe(Fields& fields) override;

    void SetState(bool active);

private:
    void onStart() override;
    void onTapAction() override;
    void Update_This() override;

    bool state = false;
};

/// Keeps the texts named "txt" below it at the value that a subclass gives.
class ControlText : public TouchObject {
public:
    std::string stringValue;

    void describe(Fields& fields) override;

    void Redraw() { SetText("txt", stringValue); }
    /// For every descendant of that name, in both languages. An empty `str` changes nothing.
    void SetText(std::string_view txtName, std::string_view str);
    virtual std::string getStringValue() const { return {}; }

private:
    void onStart() override { Redraw(); }
    void Update_This() override;
};

class ControlScore final : public ControlText {
public:
    std::string getStringValue() const override;
};

/// The sum of the best stars of all levels.
class ControlStars final : public ControlText {
public:
    std::string getStringValue() const override;
};
