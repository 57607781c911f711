#pragma once

#include "platform/scene/Running.h"

/// Has the see-through pictures on and below its object drawn together: in tree order, and as if all lay at
/// the object's origin. Under a tilted camera this keeps a figure's parts in their order, and what lies on
/// the ground behind what stands on it. Of nested groups the outermost counts.
class DrawGroup final : public Component {
public:
    using RunningList = Running<DrawGroup>;

    /// Goes before depth: a lower order is drawn earlier. What is in no group has 0.
    int order = 0;

    void describe(Fields& fields) override;
};
