#include "platform/scene/Waits.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/scene/Object.h"

namespace {

/// Lets a wait of a whole number of frames end on that frame, whatever the rounding of its float.
constexpr double TOLERANCE = 1e-6;

}  // namespace

bool Wait::pending() const {
    const Waits::Entry* entry = engine().state<Waits>().find(id);
    return entry && entry->pending();
}

void Wait::cancel() {
    if (Waits::Entry* entry = engine().state<Waits>().find(id)) entry->owner = nullptr;
}

Wait Waits::add(Component& owner, double due, std::function<bool()> condition, std::function<void()> action) {
    Wait wait;
    if (!owner.object().active()) return wait;
    wait.id = ++lastId;
    entries.push_back(
        {wait.id, owner, owner.waitRound, engine().frameCount, due, std::move(condition), std::move(action)});
    return wait;
}

void Waits::step() {
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (!entry.pending() || entry.frame == engine().frameCount || now() + TOLERANCE < entry.due) continue;
        const Ref<Component> owner = std::exchange(entry.owner, nullptr);
        guarded(*owner, [&] {
            if (entry.condition && !entry.condition()) {
                entry.owner = owner;
            } else {
                entry.action();
            }
        });
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.pending(); });
}

Waits::Entry* Waits::find(uint64_t id) {
    const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return found != entries.end() && found->id == id ? &*found : nullptr;
}
