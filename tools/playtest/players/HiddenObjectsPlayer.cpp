#include "behaviours/Drags.h"
#include "minigames/GameHO.h"
#include "playtest/players/Players.h"

namespace {

constexpr float LOOK_SECONDS = 0.8f;
/// The most that one stroke moves the picture each way.
constexpr float STROKE = 400;

/// Looks the picture over, and taps the first hidden thing in view.
bool tapWhatIsInView(const GameHO& game, Child& child) {
    child.wait(LOOK_SECONDS);
    for (const Ref<GameHO_Item>& item : game.items) {
        if (!Spot(*item).reachable() || !child.tap(*item)) continue;
        child.waitUntil([&] { return item->isFound(); });
        return true;
    }
    return false;
}

}  // namespace

/// Goes round the picture from corner to corner, since it cannot know what lies off the screen.
void playHiddenObjects(const GameHO& game, Child& child) {
    const ObjectDrag& picture = *game.dragPic;
    const Vec2 low = picture.dragRect.min(), high = picture.dragRect.max();
    for (const Vec2& corner : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
        const auto wayLeft = [&] {
            return Vec2(picture.getBasePosition()) + corner - picture.object().localXY();
        };
        do {
            while (tapWhatIsInView(game, child)) {
            }
            const Vec2 stroke = clamp(wayLeft(), -STROKE, STROKE);
            child.drag(-stroke / 2.0f, stroke / 2.0f);
        } while (length(wayLeft()) > STROKE / 10);
    }
}
