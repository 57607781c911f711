#include <algorithm>
#include <limits>

#include "minigames/GameLabirinth.h"
#include "playtest/players/Players.h"

namespace {

constexpr int STEPS_AHEAD = 7;
constexpr float SECONDS_AHEAD = 8;
constexpr float TICK_SECONDS = 0.1f;
/// From standing at a junction to setting off.
constexpr float TAP_SECONDS = 0.3f;
/// Kept between the character and a catcher, beyond what would be a catch.
constexpr float ELBOW_ROOM = 25;
/// Unit vectors whose product is above this run along one path.
constexpr float SAME_WAY = 0.99f;
// An item that is one step further is worth a little less, and no items are worth a step of safety.
constexpr float LATER_SHARE = 0.7f;
constexpr float SAFE_STEP = 100;

/// Where the catchers may be in the next seconds, as they keep their pace and turn back only at dead ends.
class Dangers {
public:
    explicit Dangers(const GameLabirinth& game) {
        for (const Ref<GameLabirinth_Avatar>& catcher : game.catchers) {
            const Vec2 at = catcher->object().xy();
            const Ref<Node> ahead = leastNode(catcher->Route()->GetNodeList(), [&](const Node& node) {
                const Vec2 way = Vec2(node.point) - at;
                const bool isAhead = dot(unit(way), catcher->LastGoToDir()) > SAME_WAY;
                return isAhead ? length(way) : std::numeric_limits<float>::max();
            });
            reach = std::max(reach, catcher->radius + game.avatar->radius + ELBOW_ROOM);
            follow(at, *ahead, catcher->shown()->speed, 0);
        }
    }

    bool threaten(Vec2 point, float time) const {
        const size_t tick = roundToInt(time / TICK_SECONDS);
        return tick < places.size() &&
               std::ranges::any_of(places[tick], [&](Vec2 place) { return distance(place, point) < reach; });
    }

private:
    void follow(Vec2 from, const Node& to, float speed, float start) {
        const Vec2 heading = unit(Vec2(to.point) - from);
        const float end = start + distance(from, Vec2(to.point)) / speed;
        for (size_t tick = roundToInt(start / TICK_SECONDS); tick < places.size(); ++tick) {
            const float time = static_cast<float>(tick) * TICK_SECONDS;
            if (time > end) break;
            places[tick].push_back(from + heading * speed * (time - start));
        }
        if (end > SECONDS_AHEAD) return;
        for (const Ref<Node>& next : to.nodes) {
            const bool isBack = dot(unit(Vec2(to.point - next->point)), heading) > SAME_WAY;
            if (!isBack || to.nodes.size() == 1) follow(to.point, *next, speed, end);
        }
    }

    std::vector<std::vector<Vec2>> places = std::vector<std::vector<Vec2>>(SECONDS_AHEAD / TICK_SECONDS);
    float reach = 0;
};

struct Planner {
    const GameLabirinth& game;
    const Dangers dangers{game};

    /// What the best walk that begins with this step is good for.
    float worth(const Node& from, const Node& to, float time, int steps, std::vector<Vec2> items) const {
        const float walkSeconds = distance(from.point, to.point) / game.avatar->shown()->speed;
        const float seconds = TAP_SECONDS + walkSeconds;
        size_t picked = 0;
        for (float passed = 0; passed < seconds; passed += TICK_SECONDS) {
            const Vec2 at = mix(from.point, to.point, std::max(0.0f, passed - TAP_SECONDS) / walkSeconds);
            // When no way is safe, the one that stays so longest is the best.
            if (dangers.threaten(at, time + passed)) return passed;
            picked += std::erase_if(items, [&](Vec2 item) { return distance(item, at) < game.itemRadius; });
        }

        const float gain = static_cast<float>(picked) * std::pow(LATER_SHARE, STEPS_AHEAD - steps);
        if (items.empty() || steps == 1) return gain + SAFE_STEP * static_cast<float>(steps);
        float best = 0;
        for (const Ref<Node>& next : to.nodes)
            best = std::max(best, worth(to, *next, time + seconds, steps - 1, items));
        return gain + SAFE_STEP + best;
    }
};

}  // namespace

void playLabirinth(const GameLabirinth& game, Child& child) {
    if (game.avatar->IsBusy()) return;

    std::vector<Vec2> items;
    for (const Ref<Object>& item : game.itemsLeft()) items.push_back(item->xy());
    const Planner planner{game};
    const Node& here = *game.avatar->junction();
    const auto loss = [&](const Node& next) { return -planner.worth(here, next, 0, STEPS_AHEAD, items); };
    child.tap(leastNode(here.nodes, loss)->point);
}
