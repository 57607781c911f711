#pragma once

#include <algorithm>
#include <functional>
#include <list>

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
        if (depth == 0 && subscriptions.size() >= dropEndedAt) dropEnded();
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
        if (--depth == 0) dropEnded();
    }

    /// The subscriptions held, including ended ones that are not dropped yet.
    size_t held() const { return subscriptions.size(); }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(Args...)> listener;
    };

    static constexpr size_t FEWEST_TO_DROP = 16;

    void dropEnded() {
        subscriptions.remove_if([](const Subscription& each) { return !each.owner; });
        dropEndedAt = std::max(FEWEST_TO_DROP, 2 * subscriptions.size());
    }

    std::list<Subscription> subscriptions;
    /// Doubling keeps a subscription's share of the dropping steady, however many there are.
    size_t dropEndedAt = FEWEST_TO_DROP;
    int depth = 0;
};
