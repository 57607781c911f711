/*
 * Turns touches into jumps of the diver and counts the targets it opens until none is left. Init
 * checks the scene's references and hands the diver the target list, and StartGame then connects
 * the touch area. Touches with a finger down store the pull and pass it on for aiming; once the
 * finger is up, Update_This throws the diver or calls the jump off. The diver reports a caught
 * target by its id, and that empties the target's entry in the list they share.
 */
#include "minigames/GameCatapult.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "sprites/FollowTo.h"
#include "sprites/ProgressBar.h"
#include "sprites/TouchObject.h"

namespace {

/// A pull up to this long calls the jump off.
constexpr float SLACK_PULL = 50;
constexpr float PLATFORM_STEP_SECONDS = 1;

}  // namespace

void GameCatapult::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("cameraFolower", cameraFolower);
    fields.add("progress", progress);
    fields.add("avatar", avatar);
    fields.add("avatarsPlatform", avatarsPlatform);
    fields.add("avatarsPlatformSpeed", avatarsPlatformSpeed);
    fields.add("avatarsPlatformRange", avatarsPlatformRange);
    fields.add("targets", targets);
    fields.add("touchArea", touchArea);
    fields.add("gameRange", gameRange);
    fields.operation("OnPlatformLeft", [this] { OnPlatformLeft(); });
    fields.operation("OnPlatformRight", [this] { OnPlatformRight(); });
}

void GameCatapult::Init() {
    complete = require(cameraFolower, "cameraFolower") && require(progress, "progress") &&
               require(avatar, "avatar") && require(avatarsPlatform, "avatarsPlatform") &&
               require(touchArea, "touchArea") && require(mainCam(), "camera");
    if (!complete) return;
    initFollower();
    progress->Init(static_cast<int>(targets.size()), 0);
    avatar->Init(gameRange, targets, [this](int id) { OnTargetCatched(id); });
}

void GameCatapult::initFollower() {
    // A view that is wider than the scene stays in its middle.
    const float viewWidth = 2 * mainCam()->orthographicSize * screen().aspect();
    Rect& range = cameraFolower->range;
    // With a range 1720 wide around 0 and a view of 1200, this gives a width of 520 from -260. A
    // view of 2000 gives a width of 0 at 0.
    range.width = std::max(gameRange.width - viewWidth, 0.0f);
    range.x = gameRange.center().x - range.width / 2;
    cameraFolower->Follow(true);
    cameraFolower->setEnabled(false);
}

void GameCatapult::StartGame() {
    if (complete) {
        touchArea->onTouchActionExtern = [this] { OnAreaTouched(); };
        cameraFolower->setEnabled(true);
    }
    Game::StartGame();
}

void GameCatapult::OnAreaTouched() {
    // A touch event without a finger down leaves prepareDV alone, so Update_This still finds the
    // last pull after the finger has gone.
    if (!started || !TouchObject::isGlobalTouch()) return;
    prepareDV = TouchObject::getTouchPoint() - avatar->object().xy();
    avatar->Prepare(prepareDV);
}

void GameCatapult::Update_This() {
    if (!started || finished || !isAiming() || TouchObject::isGlobalTouch()) return;
    if (length(prepareDV) > SLACK_PULL) {
        avatar->Throw(prepareDV);
    } else {
        avatar->Idle();
    }
}

// The finger that lifts to answer the pause panel must not send the diver off.
void GameCatapult::onPauseStart() {
    if (isAiming()) avatar->Idle();
    Game::onPauseStart();
}

void GameCatapult::OnPlatform(int dir) {
    if (!complete) return;
    const Vec3 from = avatarsPlatform->position();
    // The step counts from where the platform is now, even in the middle of an earlier step. At x
    // 400 with a right edge of 500, a step of 200 is cut to 500.
    const Vec2 to = clamp(Vec2(from.x + dir * avatarsPlatformSpeed, from.y), avatarsPlatformRange.min(),
                          avatarsPlatformRange.max());
    Tween::moveTo(*avatarsPlatform, {to, from.z}, PLATFORM_STEP_SECONDS);
}

void GameCatapult::OnTargetCatched(int id) {
    Log::debug("target catched: id={}", id);
    size_t opened = 0;
    for (Ref<GameCatapult_Item>& target : targets) {
        if (target && target->object().id() == id) target = nullptr;
        // An entry that was empty from the start counts as opened too, so it cannot hold up the
        // win.
        if (!target) ++opened;
    }
    progress->SetCount(opened);
    if (opened < targets.size()) return;
    cameraFolower->setEnabled(false);
    GameWin();
}
