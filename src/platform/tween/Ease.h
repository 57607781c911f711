#pragma once

/// How a value gets from its start to its target.
enum class Ease {
    Linear,
    SineInOut,       ///< gently off and gently in
    ExponentialOut,  ///< fast at first, then creeping in
};

/// The share of the way that is covered after that share of the time; exactly 0 and 1 at the ends.
float eased(Ease ease, float time);
