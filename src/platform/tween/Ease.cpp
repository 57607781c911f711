#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/base/Math.h"

namespace {

constexpr float HALVINGS = 10;

}  // namespace

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineInOut: return (1 - std::cos(PI * time)) / 2;
        // Stretched a little, or a long move would end with a visible jump.
        case Ease::ExponentialOut: return (1 - std::exp2(-HALVINGS * time)) / (1 - std::exp2(-HALVINGS));
    }
    return time;
}
