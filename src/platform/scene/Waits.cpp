/*
 * Runs actions for components once a time is reached and a condition holds. An entry lives while
 * its owner is set and the round still matches, so cancelling just clears the owner.
 */
#include "platform/scene/Waits.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/scene/Object.h"

namespace {

/// Lets a wait of a whole number of frames end on that frame, whatever the rounding of its float.
constexpr double TOLERANCE = 1e-6;

}  // namespace

bool Wait::pending() const {
    return engine().state<Waits>().entries.find(id) != nullptr;
}

void Wait::cancel() {
    if (Waits::Entry* entry = engine().state<Waits>().entries.find(id)) entry->owner = nullptr;
}

Wait Waits::add(Component& owner, double due, std::function<bool()> condition, std::function<void()> action) {
    Wait wait;
    if (!owner.object().active()) return wait;
    wait.id = entries
                  .add({0, owner, owner.waitRound, engine().frameCount, due, std::move(condition),
                        std::move(action)})
                  .id;
    return wait;
}

void Waits::step() {
    entries.walk([](Entry& entry) {
        // A wait doesn't end in the frame that began it, even when its time has already come.
        if (entry.frame == engine().frameCount || now() + TOLERANCE < entry.due) return;
        // Taken out first, so the wait counts as ended while its action runs. A false condition
        // puts the owner back.
        const Ref<Component> owner = std::exchange(entry.owner, nullptr);
        guarded(*owner, [&] {
            if (entry.condition && !entry.condition()) {
                entry.owner = owner;
            } else {
                entry.action();
            }
        });
    });
}
