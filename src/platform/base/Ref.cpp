/*
 * Gives each tracked thing a slot and raises the slot's generation when the thing expires, which
 * makes every copy of its lifetime test false at once. Freed slots are used again under the new
 * generation, so old handles don't match the newcomer.
 */
#include "platform/base/Ref.h"

#include <stdexcept>

#include "platform/base/Strings.h"

Tracked::Tracked() {
    if (Lifetime::freeSlots.empty()) {
        life.slot = static_cast<uint32_t>(Lifetime::generations.size());
        // Generations start at 1 because 0 marks an empty lifetime.
        Lifetime::generations.push_back(1);
    } else {
        life.slot = Lifetime::freeSlots.back();
        Lifetime::freeSlots.pop_back();
    }
    life.generation = Lifetime::generations[life.slot];
}

Tracked::~Tracked() {
    expire();
}

std::string Tracked::path() const {
    return nameOfType(typeid(*this));
}

void Tracked::expire() {
    // The destructor calls this too, so a slot given back earlier must not be freed twice.
    if (!alive()) return;
    ++Lifetime::generations[life.slot];
    Lifetime::freeSlots.push_back(life.slot);
}

void throwDeadRef(const std::type_info& type) {
    std::string name = nameOfType(type);
    name.pop_back();  // the type is a pointer's, so that handles work with classes that are only declared
    throw std::logic_error("used a handle to a missing or deleted " + name);
}
