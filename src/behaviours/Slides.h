#pragma once

// Swipes that become messages, and players that show one slide after another.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/TouchObject.h"

struct Material;

/// Answers a swipe in one direction, anywhere on the screen.
class ObjectOnSlideMessage final : public TouchObject {
public:
    std::string onSlideMessage;
    /// The finger's distance from where it landed is added up in every frame, until it comes to this.
    float toActionLength = 100;
    /// Counter-clockwise from the right, from -180 to 180. A swipe passes when its angle is less than 45 off,
    /// or between 180 and 225.
    float slideDirection = 0;
    bool activateOnce = true;

    void describe(Fields& fields) override;

private:
    void Update_This() override;

    bool isOnCourse(Vec2 swipe) const;

    std::optional<Vec2> firstTouchPos;
    float dslide = 0;
};

/// Answers in every frame in which a finger is far enough from where it landed, anywhere on the screen.
/// Neither freezing nor a lock stops it.
class ObjectOnSlideAction final : public ObjBase {
public:
    std::string onSlideMessage;
    /// Either distance is enough, to either side. An axis with 0 doesn't count.
    Vec2 slideSize{100, 0};
    bool onSlideDestroy = false;

    std::function<void()> onSlideAction;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onFrame() override;

    std::optional<Vec2> startPos;
};

/// Shows named templates in turn, each until its animation has ended. Once set off, it runs to the last. The
/// first slide replaces the object's first child; the later ones stand beside the object.
class ObjectSlideShow final : public TouchObject {
public:
    std::string startMessage;
    bool playOnAwake = false;
    /// It goes on from the last slide to the first.
    bool autoPlay = false;
    /// It goes on from the first slide too.
    bool loop = false;
    /// The least time between two steps.
    float slideDelay = 0.2f;
    std::vector<std::string> slideNames;

    void describe(Fields& fields) override;

    /// Takes a step, if it is time for one.
    void activate();
    void updateSlide();
    void playSlide();
    /// Makes slide `n`, counted from 0, as a child.
    Ref<Object> getSlide(int n);
    static void deleteSlide(Ref<Object> obj) { Delete(obj); }
    static bool hasAnimation(Ref<Object> obj);
    static bool isPlaying(Ref<Object> obj);

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;
    void Update_This() override;

    int lastSlideNum() const { return static_cast<int>(slideNames.size()) - 1; }

    Ref<Object> slide;
    int slideNum = 0;
    double lastTime = 0;
    bool firstPlay = true;
    bool playStarted = false;
};

/// Steps through slides that are numbered from 1, in place of the object's first child. A number that has no
/// slide shows nothing.
class NumberedSlider : public TouchObject {
public:
    std::string startMessage;
    /// The number is appended to this.
    std::string slideName = "none";
    int slideCount = 1;
    float slideDelay = 0.5f;
    float slideLastDelay = 1;
    /// A tap takes one step, and stops it.
    bool switchOnTap = false;
    /// It plays by itself after standing for `autoPlayDelay`.
    bool autoPlay = false;
    float autoPlayDelay = 0;
    /// From the last slide it steps back down, rather than jumping to the first.
    bool frontAndBack = true;
    bool loop = false;
    bool randomStartSlide = false;

    void describe(Fields& fields) override;

    void startPlay();
    void updateSlide();
    void checkAutoPlay();
    bool isTime(float shownFor) const {
        return shownFor >= (slideNum == slideCount ? slideLastDelay : slideDelay);
    }
    /// Makes slide `n` as a child.
    virtual Ref<Object> getSlide(int n) = 0;
    static void deleteSlide(Ref<Object> obj) { Delete(obj); }

protected:
    void onStart() override;

    std::string nameOf(int n) const { return slideName + std::to_string(n); }

private:
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;
    void Update_This() override;

    void stepNumber();

    Ref<Object> slide;
    float dTime = 0;
    int slideNum = 1;
    int dir = 1;
    bool isPlay = false;
};

/// Its slides are templates.
class ObjectSlider final : public NumberedSlider {
public:
    Ref<Object> getSlide(int n) override;
};

/// Its slides are pictures of the atlas from which the first child, a `SpriteTextureMap2D`, is drawn.
class ObjectSliderSprite final : public NumberedSlider {
public:
    Ref<Object> getSlide(int n) override;

private:
    void onStart() override;

    Asset<Material> mat;
};
