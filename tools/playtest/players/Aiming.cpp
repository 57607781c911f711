/*
 * Steers a held finger by feedback: each pass looks at the dots afresh and moves by a share of the
 * remaining error.
 */
#include "playtest/players/Aiming.h"

#include <algorithm>

namespace {

constexpr float NEAR_ENOUGH = 40;
constexpr int MOST_CORRECTIONS = 15;

}  // namespace

void aimAndLetGo(Child& child, const std::vector<Ref<Object>>& dots, Vec2 goal, float gain) {
    const auto wayFrom = [goal](const Ref<Object>& dot) { return goal - dot->xy(); };
    for (int i = 0; i < MOST_CORRECTIONS; ++i) {
        child.react();
        if (dots.empty()) break;
        const Vec2 off =
            wayFrom(std::ranges::min(dots, {}, [&](const auto& dot) { return length(wayFrom(dot)); }));
        if (length(off) < NEAR_ENOUGH) break;
        // With a gain of 0.7, a trace 100 units off moves the finger 70 units.
        child.moveTo(Spot::onScreen(child.fingerPosition() + off * gain * pixelsPerUnit()));
    }
    child.lift();
}
