#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/physics/Contact.h"

/// The pairs of colliders that touch, kept from step to step so that a contact begins only once, and the
/// contacts that have begun, until they are reported to the listeners. Owned by the `Simulation`.
///
/// A pass is one look at all the contact points of the world, after the solver of each substep.
class ContactPairs {
public:
    /// Adds a point, as `a` sees it. One that only lies close keeps a pair going but begins none, so a
    /// resting body that trembles stays silent.
    void add(Collider& a, Collider& b, ContactPoint point, bool pressed);
    /// A contact is reported with the points of the pass in which it began.
    void endPass() { ++pass; }
    /// Forgets the pairs that had no point since the last call, and hands over their remaining colliders.
    void dropSeparated(const std::function<void(Collider&)>& separated);
    /// Tells the listeners on both sides of each pair that began since the last call.
    void reportBegun();

private:
    struct Pair {
        Ref<Collider> first;  ///< the one with the lower serial
        Ref<Collider> second;
        uint64_t beganInPass = 0;
        std::vector<ContactPoint> points;  ///< as the first sees them, until they are reported
        bool touching = true;              ///< had a point since the last `dropSeparated`
    };

    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs;  ///< by the colliders' serials
    uint64_t pass = 0;
};
