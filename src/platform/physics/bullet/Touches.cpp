/*
 * Turns contact points into one enter call per newly touching pair of colliders. `note` files each
 * point under its pair and marks the pair as alive, `dropParted` erases pairs left unmarked since
 * its last call, and `tellBegun` hands out the stored points. Points are stored only in the pass
 * in which a pair began.
 */
#include "platform/physics/bullet/Touches.h"

#include <utility>

#include "platform/physics/RigidBody.h"

namespace {

void tellListeners(const Contact& contact, bool ofTrigger) {
    const auto tell = [&](ContactListener& listener) {
        ofTrigger ? listener.onTriggerEnter(contact) : listener.onCollisionEnter(contact);
    };
    Object& carrier = contact.own.object();
    const Ref<RigidBody> body = contact.own.body();
    carrier.tell<ContactListener>(Object::Reach::ThisObject, tell);
    // Without this check, listeners on an object that carries both collider and body would hear
    // twice.
    if (body && &body->object() != &carrier) {
        body->object().tell<ContactListener>(Object::Reach::ThisObject, tell);
    }
}

}  // namespace

void Touches::note(Collider& a, Collider& b, ContactPoint point, bool pressed) {
    // Both orders reach one entry: serials 7 and 3 give key (3, 7), and the normal flips for the
    // other side.
    if (a.serial() > b.serial()) return note(b, a, {point.position, -point.normal}, pressed);

    const std::pair key(a.serial(), b.serial());
    auto found = touches.find(key);
    if (found == touches.end()) {
        if (!pressed) return;
        found = touches.emplace(key, Touch{a, b, pass}).first;
    }
    Touch& touch = found->second;
    touch.noted = true;
    if (touch.firstPass == pass) touch.points.push_back(point);
}

void Touches::dropParted(const std::function<void(Collider&)>& parted) {
    for (auto each = touches.begin(); each != touches.end();) {
        Touch& touch = each->second;
        if (std::exchange(touch.noted, false)) {
            ++each;
            continue;
        }
        if (touch.first) parted(*touch.first);
        if (touch.second) parted(*touch.second);
        each = touches.erase(each);
    }
}

void Touches::tellBegun() {
    for (auto& [key, touch] : touches) {
        // Taken out before the checks, so a pair that fails them is not told later.
        std::vector<ContactPoint> points = std::exchange(touch.points, {});
        if (points.empty() || !touch.first || !touch.second) continue;
        Collider& first = *touch.first;
        Collider& second = *touch.second;
        if (!first.running() || !second.running()) continue;

        const bool ofTrigger = first.isTrigger || second.isTrigger;
        tellListeners({first, second, points}, ofTrigger);
        for (ContactPoint& point : points) point.normal = -point.normal;
        tellListeners({second, first, points}, ofTrigger);
    }
}
