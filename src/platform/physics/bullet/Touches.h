#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/physics/Contact.h"

/// Remembers which colliders touch, and tells the listeners of those that have begun to.
class Touches {
public:
    /// Notes a point, as `a` sees it. One that only lies close keeps a contact going but begins none, so a
    /// resting body that trembles stays silent.
    void note(Collider& a, Collider& b, ContactPoint point, bool pressed);
    /// Ends a pass over all points. A contact is told with those of the pass in which it began.
    void endPass() { ++pass; }
    /// Forgets the pairs that were not noted since the last call, and hands over their remaining colliders.
    void dropParted(const std::function<void(Collider&)>& parted);
    void tellBegun();

private:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        uint64_t firstPass = 0;
        std::vector<ContactPoint> points;  ///< as the first sees them, until they are told
        bool noted = true;
    };

    std::map<std::pair<uint64_t, uint64_t>, Touch> touches;  ///< by the colliders' serials
    uint64_t pass = 0;
};
