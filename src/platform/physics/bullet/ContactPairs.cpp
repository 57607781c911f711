/*
 * Follows which colliders touch from pass to pass and reports a new touch once to each side.
 * Points go into an entry keyed by both serials, and only those of the pass that made the entry
 * are kept for the listeners. While an entry lives, further points just refresh it; once it is
 * dropped, the same two colliders can begin a contact again.
 */
#include "platform/physics/bullet/ContactPairs.h"

#include <utility>

#include "platform/physics/RigidBody.h"

namespace {

/// Tells the listeners on the collider's object, and on its body's if that is another.
void tellListeners(const Contact& contact, bool ofTrigger) {
    const auto tell = [&](ContactListener& listener) {
        ofTrigger ? listener.onTriggerEnter(contact) : listener.onCollisionEnter(contact);
    };
    Object& carrier = contact.own.object();
    const Ref<RigidBody> body = contact.own.body();
    carrier.tell<ContactListener>(Object::Reach::ThisObject, tell);
    if (body && &body->object() != &carrier) {
        body->object().tell<ContactListener>(Object::Reach::ThisObject, tell);
    }
}

}  // namespace

void ContactPairs::add(Collider& a, Collider& b, ContactPoint point, bool pressed) {
    // The lower serial goes first so that both orders find one entry: serials 7 and 3 swap to 3
    // and 7, and the normal turns round with them.
    if (a.serial() > b.serial()) return add(b, a, {point.position, -point.normal}, pressed);

    const std::pair key(a.serial(), b.serial());
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        if (!pressed) return;
        found = pairs.emplace(key, Pair{a, b, pass}).first;
    }
    Pair& pair = found->second;
    pair.touching = true;
    if (pair.beganInPass == pass) pair.points.push_back(point);
}

void ContactPairs::dropSeparated(const std::function<void(Collider&)>& separated) {
    for (auto each = pairs.begin(); each != pairs.end();) {
        Pair& pair = each->second;
        if (std::exchange(pair.touching, false)) {
            ++each;
            continue;
        }
        if (pair.first) separated(*pair.first);
        if (pair.second) separated(*pair.second);
        each = pairs.erase(each);
    }
}

void ContactPairs::reportBegun() {
    for (auto& [key, pair] : pairs) {
        // Taken out before the checks, so a pair is dealt with once, even when a collider has gone
        // or isn't running.
        std::vector<ContactPoint> points = std::exchange(pair.points, {});
        if (points.empty() || !pair.first || !pair.second) continue;
        Collider& first = *pair.first;
        Collider& second = *pair.second;
        if (!first.running() || !second.running()) continue;

        const bool ofTrigger = first.isTrigger || second.isTrigger;
        tellListeners({first, second, points}, ofTrigger);
        for (ContactPoint& point : points) point.normal = -point.normal;
        tellListeners({second, first, points}, ofTrigger);
    }
}
