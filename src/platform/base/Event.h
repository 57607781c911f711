#pragma once

#include <functional>
#include <list>

#include "platform/base/Guard.h"

/// Tells any number of listeners, in the order in which they subscribed. A subscription ends with its
/// owner. Listeners may subscribe and unsubscribe while they are told.
template <class... Args>
class Event {
public:
    void subscribe(const Tracked& owner, std::function<void(Args...)> listener) {
        subscriptions.push_back({owner, std::move(listener)});
    }

    void unsubscribe(const Tracked& owner) {
        for (Subscription& subscription : subscriptions) {
            if (subscription.owner.get() == &owner) subscription.owner = nullptr;
        }
    }

    void raise(Args... args) {
        ++depth;
        auto next = subscriptions.begin();
        for (size_t left = subscriptions.size(); left > 0; --left, ++next) {
            if (next->owner) guarded(*next->owner, [&] { next->listener(args...); });
        }
        if (--depth == 0) subscriptions.remove_if([](const Subscription& each) { return !each.owner; });
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(Args...)> listener;
    };

    std::list<Subscription> subscriptions;
    int depth = 0;
};
