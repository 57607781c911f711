/*
 * Turns swipes into messages and steps through slides. Both swipe classes hand their own starting
 * point to one tracker, which yields a displacement only after the frame in which the touch was
 * first seen. Both kinds of player hold one current slide and its number, and they make the new
 * slide before they delete the old one. The named show waits for animations to end, whereas the
 * numbered slider goes by elapsed time and leaves the making of slides to its subclasses.
 */
#include "behaviours/Slides.h"

#include <algorithm>
#include <cmath>

#include "behaviours/PlaceTemplate.h"
#include "platform/animation/Animation.h"
#include "platform/base/Callback.h"
#include "platform/render/MeshRenderer.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/ResourceManager.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObjectController.h"

namespace {

constexpr float MOST_DEVIATION = 45;
constexpr float HALF_TURN = 180;

/// How far the finger is from `origin`, which this keeps: set where a touch is first seen, and unset without
/// one. Nothing in those frames.
std::optional<Vec2> trackSwipe(std::optional<Vec2>& origin) {
    // The assignment forgets the origin and is the empty result at the same time, so the next
    // touch is measured from its own first point.
    if (TouchObject::getTouchPointScreen() == TouchObject::NULL_VECTOR2) return origin = std::nullopt;
    if (origin) return TouchObject::getTouchPoint() - *origin;
    origin = TouchObject::getTouchPoint();
    return std::nullopt;
}

}  // namespace

void ObjectOnSlideMessage::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onSlideMessage", onSlideMessage);
    fields.add("toActionLength", toActionLength);
    fields.add("slideDirection", slideDirection);
    fields.add("activateOnce", activateOnce);
}

void ObjectOnSlideMessage::Update_This() {
    if (onSlideMessage.empty()) return;
    // The origin is unset between touches and after a message, so each swipe adds up from 0. This
    // has to come before trackSwipe, which sets the origin.
    if (!firstTouchPos) dslide = 0;
    const std::optional<Vec2> swipe = trackSwipe(firstTouchPos);
    if (!swipe || !isOnCourse(*swipe)) return;
    // The whole displacement is added, not the step since the last frame. At distances of 10, 30
    // and 60 the sum is 10, 40 and 100, so a toActionLength of 100 is met while the finger is only
    // 60 away.
    dslide += length(*swipe);
    if (dslide < toActionLength) return;
    SendMessage(onSlideMessage);
    if (activateOnce) onSlideMessage.clear();
    // The finger may still be down. The next frame then takes its present point as a new origin,
    // and without activateOnce a long swipe can send the message again.
    firstTouchPos.reset();
}

bool ObjectOnSlideMessage::isOnCourse(Vec2 swipe) const {
    const float deviation = std::abs(slideDirection - angleOf(swipe));
    return (deviation > HALF_TURN ? deviation - HALF_TURN : deviation) < MOST_DEVIATION;
}

void ObjectOnSlideAction::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onSlideMessage", onSlideMessage);
    fields.add("slideSize", slideSize);
    fields.add("onSlideDestroy", onSlideDestroy);
}

void ObjectOnSlideAction::onCreate() {
    TouchObjectController::need();
}

void ObjectOnSlideAction::onFrame() {
    const std::optional<Vec2> swipe = trackSwipe(startPos);
    const auto reaches = [](float gone, float needed) {
        return needed != 0 && std::abs(gone) >= std::abs(needed);
    };
    if (!swipe || !(reaches(swipe->x, slideSize.x) || reaches(swipe->y, slideSize.y))) return;
    SendMessage(onSlideMessage);
    // The message may have led to the end of this object, so the action is called only while it is
    // alive.
    if (alive()) callIfSet(onSlideAction);
    if (onSlideDestroy) Delete();
}

void ObjectSlideShow::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("playOnAwake", playOnAwake);
    fields.add("autoPlay", autoPlay);
    fields.add("loop", loop);
    fields.add("slideDelay", slideDelay);
    fields.add("slideNames", slideNames);
    fields.operation("activate", [this] { activate(); });
}

void ObjectSlideShow::onStart() {
    // When this check fails, slide stays null and activate takes no step.
    if (!require(slideNames, "slideNames")) return;
    deleteSlide(object().child(0));
    slide = getSlide(0);
}

void ObjectSlideShow::CatchMessage(std::string_view message) {
    if (message == startMessage) onTapAction();
}

void ObjectSlideShow::onTapAction() {
    Log::debug("onTapAction: {} {}", hasAnimation(slide), isPlaying(slide));
    activate();
}

void ObjectSlideShow::Update_This() {
    // Without loop, a show on slide 0 waits for a tap or a message, apart from the first play with
    // playOnAwake. Once slideNum is above 0 it runs on: with three slides it rests on number 2, or
    // with autoPlay wraps to 0 and rests there unless loop is set.
    const bool isRunning = (playOnAwake && firstPlay) || (playStarted && (loop || slideNum > 0));
    if (isRunning && (autoPlay || slideNum < lastSlideNum())) activate();
}

void ObjectSlideShow::activate() {
    playStarted = true;
    if (!slide || since(lastTime) < slideDelay || isPlaying(slide)) return;
    Log::debug("activate");
    lastTime = now();
    // The slide made at the start hasn't been played yet, so its own animation comes first. A
    // slide without one is passed over for the next.
    if (firstPlay && hasAnimation(slide)) return playSlide();
    updateSlide();
}

void ObjectSlideShow::updateSlide() {
    const int nextNum = slideNum < lastSlideNum() ? slideNum + 1 : 0;
    const Ref<Object> next = getSlide(nextNum);
    // The number and the slide change only after this, so a missing template leaves the current
    // slide in place, to be tried again at a later step.
    if (!next) return;
    slideNum = nextNum;
    deleteSlide(std::exchange(slide, next));
    slide->setParent(object().parent());
    playSlide();
}

void ObjectSlideShow::playSlide() {
    firstPlay = false;
    if (!slide) return;
    // Only one of the two is started, and Animation comes first, although isPlaying asks both.
    if (const Ref<Animation> clip = slide->get<Animation>()) {
        clip->play();
    } else if (const Ref<AnimatedSprite> frames = slide->get<AnimatedSprite>()) {
        frames->Play();
    }
}

Ref<Object> ObjectSlideShow::getSlide(int n) {
    if (n < 0 || n > lastSlideNum()) return nullptr;
    const Ref<Object> made = placeTemplate(slideNames[n], object());
    if (!made) reportMissing(slideNames[n] + " of slideNames");
    return made;
}

bool ObjectSlideShow::hasAnimation(Ref<Object> obj) {
    return obj && (obj->get<Animation>() || obj->get<AnimatedSprite>());
}

bool ObjectSlideShow::isPlaying(Ref<Object> obj) {
    if (!obj) return false;
    const Ref<Animation> clip = obj->get<Animation>();
    const Ref<AnimatedSprite> frames = obj->get<AnimatedSprite>();
    return (clip && clip->isPlaying()) || (frames && frames->isPlaying());
}

void NumberedSlider::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("slideName", slideName);
    fields.add("slideCount", slideCount);
    fields.add("slideDelay", slideDelay);
    fields.add("slideLastDelay", slideLastDelay);
    fields.add("switchOnTap", switchOnTap);
    fields.add("autoPlay", autoPlay);
    fields.add("autoPlayDelay", autoPlayDelay);
    fields.add("frontAndBack", frontAndBack);
    fields.add("loop", loop);
    fields.add("randomStartSlide", randomStartSlide);
    fields.operation("startPlay", [this] { startPlay(); });
    fields.operation("updateSlide", [this] { updateSlide(); });
}

void NumberedSlider::onStart() {
    deleteSlide(object().child(0));
    // The upper bound itself isn't drawn, hence the added 1: with a slideCount of 4 the start is 1
    // to 4.
    if (randomStartSlide) slideNum = dice().below(1, slideCount + 1);
    slide = getSlide(slideNum);
}

void NumberedSlider::CatchMessage(std::string_view message) {
    if (message != startMessage) return;
    startPlay();
    playAudio();
    SendMessage(onTapMessage);
}

// With switchOnTap a tap steps and then stops the play. With loop it switches between playing and
// standing, keeping the number. Otherwise it only starts a slider that stands still.
void NumberedSlider::onTapAction() {
    if (switchOnTap) {
        updateSlide();
        isPlay = false;
    } else if (loop) {
        isPlay = !isPlay;
    } else if (!isPlay) {
        startPlay();
    }
}

void NumberedSlider::Update_This() {
    if (!isPlay) return checkAutoPlay();
    // While it plays, dTime is how long the slide has been shown; while it stands, checkAutoPlay
    // uses the same field for the wait.
    dTime += dt();
    if (!isTime(dTime)) return;
    updateSlide();
    dTime = 0;
}

void NumberedSlider::startPlay() {
    dTime = 0;
    dir = 1;
    isPlay = true;
    // A random start keeps its number, so that play goes on from the slide that is on show.
    if (slide && !randomStartSlide) slideNum = 1;
}

void NumberedSlider::checkAutoPlay() {
    if (!autoPlay) return;
    dTime += dt();
    if (dTime < autoPlayDelay) return;
    isPlay = true;
    slideNum = 1;
    dir = 1;
}

void NumberedSlider::updateSlide() {
    stepNumber();
    deleteSlide(std::exchange(slide, getSlide(slideNum)));
}

void NumberedSlider::stepNumber() {
    // Turning before the step keeps a random start on the last slide from running off the end.
    if (slideNum >= slideCount) dir = -1;
    // With three slides, frontAndBack gives 1, 2, 3, 2, 1, while without it 3 is followed by 1.
    // The maximum matters for a slideCount of 1, where the turn would otherwise lead to 0.
    slideNum = dir < 0 && !frontAndBack ? 1 : std::max(1, slideNum + dir);
    if (slideNum > 1) return;
    // Arriving at 1 completes a round, so the direction points up again for the next one, and
    // without loop the play ends here.
    dir = 1;
    if (!loop) isPlay = false;
}

Ref<Object> ObjectSlider::getSlide(int n) {
    return placeTemplate(nameOf(n), object());
}

void ObjectSliderSprite::onStart() {
    const Ref<Object> placeholder = object().child(0);
    // The material has to be fetched before NumberedSlider::onStart, which deletes this child.
    // Without a material that start is left out, and the child stays.
    if (const Ref<MeshRenderer> renderer = placeholder ? placeholder->get<MeshRenderer>() : nullptr) {
        mat = renderer->material;
    }
    if (require(mat, "the material of the first child")) NumberedSlider::onStart();
}

Ref<Object> ObjectSliderSprite::getSlide(int n) {
    if (!mat) return nullptr;
    Object& sprite = ResourceManager::createSprite(mat, nameOf(n), nameOf(n));
    // A name that the atlas doesn't have leaves a sprite without a picture. It is destroyed here,
    // so that the caller gets null just as for any slide that can't be made.
    if (!sprite.get<SpriteTextureMap2D>()->getMapItem()) {
        sprite.destroy();
        return nullptr;
    }
    sprite.setParentKeepingLocal(object());
    return sprite;
}
