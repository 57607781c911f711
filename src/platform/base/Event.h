#pragma once

#include <functional>

#include "platform/base/Entries.h"
#include "platform/base/Guard.h"

/// Tells any number of listeners, in the order in which they subscribed. A subscription ends with its
/// owner. Listeners may subscribe and unsubscribe while they are told.
///
/// Some events are raised seldom or never (quit, going to the background) while their subscribers come and
/// go with every scene, so ended subscriptions are also dropped as new ones come: they never take up more
/// room than about as many again as the live ones.
template <class... Args>
class Event {
public:
    void subscribe(const Tracked& owner, std::function<void(Args...)> listener) {
        subscriptions.add({.owner = owner, .listener = std::move(listener)});
    }

    void unsubscribe(const Tracked& owner) {
        subscriptions.walk([&](Subscription& subscription) {
            if (subscription.owner.get() == &owner) subscription.owner = nullptr;
        });
    }

    void raise(Args... args) {
        subscriptions.walk([&](Subscription& subscription) {
            guarded(*subscription.owner, [&] { subscription.listener(args...); });
        });
    }

    /// The subscriptions held, including ended ones that are not dropped yet.
    size_t held() const { return subscriptions.held().size(); }

private:
    struct Subscription {
        uint64_t id = 0;
        Ref<const Tracked> owner;
        std::function<void(Args...)> listener;

        bool live() const { return bool(owner); }
    };

    Entries<Subscription> subscriptions;
};
