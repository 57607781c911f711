#pragma once

#include <functional>

#include "platform/base/Entries.h"
#include "platform/scene/Component.h"

/// The timed waits of all components; see `Component::after`. Waits that end in one frame run in the order
/// in which they began. One begun during the step is not visited by it; it could not end in this frame
/// anyway.
class Waits {
public:
    Wait add(Component& owner, double due, std::function<bool()> condition, std::function<void()> action);
    void step();

private:
    friend class Wait;

    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        uint32_t round;
        uint64_t frame;
        double due;
        std::function<bool()> condition;
        std::function<void()> action;

        bool live() const { return owner && owner->waitRound == round; }
    };

    Entries<Entry> entries;
};
