/*
 * Turns a report's figures into a single line of JSON, and boils the scene tree down to a 32-bit
 * number. Frame times are reduced to their median and 99th percentile. The hash takes in objects
 * one after another as the tree is walked, so it depends on their order as well as on their
 * values.
 */
#include "playtest/SceneReport.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/scene/Scene.h"

namespace {

std::string percentiles(std::vector<float> times) {
    std::ranges::sort(times);
    const auto at = [&](size_t percent) {
        // Rounds the rank down: ten times give index 9 * 99 / 100 = 8 for p99, the second largest.
        // No times give 0.
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    return fmt::format(R"({{"p50":{:.2f},"p99":{:.2f}}})", at(50), at(99));
}

/// FNV-1a.
class Hash {
public:
    template <class Value>
    void add(std::span<const Value> values) {
        for (const std::byte each : std::as_bytes(values))
            bits = (bits ^ static_cast<uint32_t>(each)) * 16777619;
    }

    uint32_t bits = 2166136261;
};

}  // namespace

std::string SceneReport::toJson() const {
    // Indexed by the outcome's number, so the order must match Game::Outcome.
    static constexpr std::array RESULTS{"none", "win", "fail"};
    // Brings its own trailing comma, so the line stays valid JSON without it.
    const std::string drawing =
        drawMs.empty() ? "" : fmt::format(R"("drawMs":{},"drawCalls":{},)", percentiles(drawMs), drawCalls);
    return fmt::format(R"({{"scene":"{}","result":"{}","stars":{},"gameSeconds":{:.1f},"errors":{},)"
                       R"("leftovers":{},"loadMs":{:.1f},"updateMs":{},{}"stateHash":"{:08x}"}})",
                       scene, RESULTS.at(static_cast<size_t>(result)), stars, gameSeconds, errors, leftovers,
                       loadMs, percentiles(updateMs), drawing, stateHash);
}

uint32_t hashOfScene() {
    Hash hash;
    scene().top().forTree([&](const Object& each) {
        const Vec3 at = each.localPosition(), size = each.localScale();
        const Quat turn = each.localRotation();
        hash.add<char>(each.name);
        hash.add<float>(std::array{at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, size.x, size.y, size.z,
                                   each.active() ? 1.0f : 0.0f});
    });
    return hash.bits;
}
