#pragma once

#include <functional>
#include <string>

#include "core/ObjBase.h"

class Animator;

/// The curtain between scenes. It is "up" when the screen is dark.
class Darkness final : public ObjBase {
public:
    enum class State { Hided, Show, Hide, Full };

    float fadeTime = 0.5f;
    /// Fades down, but only from `Full`.
    std::string messageToStart;
    std::string messageToFadeUp;
    std::string messageToFadeDown;
    std::string messageFadeUpFinish;
    std::string messageFadeDownFinish;
    bool fullOnAwake = false;
    Ref<Animator> animator;
    std::string triggerShow = "show";
    std::string triggerHide = "hide";
    std::string triggerFull = "full";

    void describe(Fields& fields) override;

    /// The newest curtain.
    static Ref<Darkness>& Instance();

    // When the curtain is already there, or on its way there, the action runs at once and no message is sent.
    void FadeUp(std::function<void()> onCompleteAction = {});
    void FadeDown(std::function<void()> onCompleteAction = {});

    /// Fires the state's trigger. `Hided` has none.
    void SetState(State newState);
    State GetState() const { return state; }

private:
    void onCreate() override;
    void onStart() override;
    void CatchMessage(std::string_view message) override;

    bool isUp() const { return state == State::Show || state == State::Full; }
    void fade(bool up, std::function<void()> onComplete);

    State state = State::Hided;
};
