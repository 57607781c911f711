#pragma once

#include <functional>

#include "scenes/Menu.h"

/// A sprite menu with the stars of a play, "star-1" to "star-3", and buttons to replay and to go on. It
/// answers with a callback, and sends no message.
class MenuReplay final : public Menu {
public:
    /// Without them, the descendants "button-replay" and "button-next".
    Ref<Object> buttonReplay;
    Ref<Object> buttonNext;

    void describe(Fields& fields) override;

    void Init(int stars, std::function<void()> replay, std::function<void()> next);
    void setStars(int stars);
    /// Puts the buttons side by side; without a replay action there is only the other, in the middle.
    void setButtons();

private:
    void init() override;
    void onReplay() override { closeAndRun(actionReplay); }
    void onNext() override { closeAndRun(actionNext); }

    void closeAndRun(const std::function<void()>& action);

    std::function<void()> actionReplay;
    std::function<void()> actionNext;
};
