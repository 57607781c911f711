#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Running.h"

/// Sets the world's gravity while it runs. Of several, the one enabled last holds, so a level that is loaded
/// before the last one has gone gets its own, and leaves nothing behind.
class Gravity final : public Component {
public:
    using RunningList = Running<Gravity>;

    /// Holds where a scene sets none. It suits scenes measured in pixels.
    static constexpr Vec3 USUAL{0, -981, 0};

    Vec3 acceleration = USUAL;

    void describe(Fields& fields) override;

private:
};
