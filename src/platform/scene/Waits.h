#pragma once

#include <deque>
#include <functional>

#include "platform/scene/Component.h"

/// The timed waits of all components; see `Component::after`. Waits that end in one frame run in the order
/// in which they began.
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

        bool pending() const { return owner && owner->waitRound == round; }
    };

    Entry* find(uint64_t id);

    std::deque<Entry> entries;  ///< by id; adding one moves none of the others
    uint64_t lastId = 0;
};
