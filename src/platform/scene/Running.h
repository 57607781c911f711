#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

/// The components of one kind that are running, in the order in which each last began to run. A kind joins
/// by naming its list in its class, `using RunningList = Running<Camera>;`, and its subclasses share that
/// list. `Component` keeps it: a component is on the list from just before its enable step to just before
/// its disable step, and so exactly while `running()` holds.
///
/// The list holds plain pointers, which is sound because of that rule: a component leaves it before its
/// destroy step, long before its memory goes. A walk survives what it calls: one that ends running before
/// its turn leaves a hole that the walk steps over, and one that begins to run is met at the end. The holes
/// are closed, keeping the order, when no walk is under way.
template <class T>
class Running {
public:
    class Walk;

    /// All of them, for a range-based `for`: `for (Camera& camera : Running<Camera>::walk())`.
    static Walk walk() { return Walk(list()); }
    static bool empty() {
        const Running& all = list();
        return all.entries.size() == all.holes;
    }
    /// Counts the joins and leaves so far, so that what is made from the list can tell when to make it anew.
    static uint64_t changes() { return list().changeCount; }
    /// The one that began to run last; null when none runs.
    static T* last() {
        const std::vector<T*>& entries = list().entries;
        const auto found = std::find_if(entries.rbegin(), entries.rend(), [](T* each) { return each; });
        return found == entries.rend() ? nullptr : *found;
    }

    /// Calls `visit(T&)` on those of `object`, in the order of its components. For a walk of the tree that
    /// changes nothing.
    template <class Visit>
    static void forEachOn(const Object& object, Visit&& visit) {
        object.forComponents([&](Component& each) {
            if (isListed(each)) visit(static_cast<T&>(each));
        });
    }
    /// The first of `object`'s; null when none runs.
    static T* firstOn(const Object& object) {
        T* first = nullptr;
        object.forComponents([&](Component& each) {
            if (!first && isListed(each)) first = &static_cast<T&>(each);
        });
        return first;
    }

    /// `Component` calls this as the component begins or ends running.
    static void follow(Component& component, bool running) {
        Running& all = list();
        ++all.changeCount;
        if (running) {
            component.runningSlot = static_cast<uint32_t>(all.entries.size());
            all.entries.push_back(&static_cast<T&>(component));
        } else {
            all.entries[component.runningSlot] = nullptr;
            ++all.holes;
            // Without walks the holes could pile up; closing them now and then keeps a leave cheap.
            if (all.walks == 0 && 2 * all.holes > all.entries.size()) all.closeHoles();
        }
    }

    class Iterator {
    public:
        T& operator*() const { return *(*entries)[index]; }
        Iterator& operator++() {
            ++index;
            skipHoles();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index >= entries->size(); }

    private:
        friend class Walk;

        explicit Iterator(const std::vector<T*>& entries) : entries(&entries) { skipHoles(); }
        void skipHoles() {
            while (index < entries->size() && !(*entries)[index]) ++index;
        }

        const std::vector<T*>* entries;
        size_t index = 0;
    };

    /// Keeps the holes open while it lasts.
    class Walk {
    public:
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --all.walks; }

        Iterator begin() const { return Iterator(all.entries); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class Running;

        explicit Walk(Running& all) : all(all) {
            if (all.walks++ == 0 && all.holes > 0) all.closeHoles();
        }

        Running& all;
    };

private:
    static Running& list() { return engine().state<Running>(); }
    static bool isListed(const Component& component) {
        return component.isRunning && component.kind->runningList == &follow;
    }

    void closeHoles() {
        std::erase(entries, nullptr);
        for (uint32_t slot = 0; slot < entries.size(); ++slot) entries[slot]->runningSlot = slot;
        holes = 0;
    }

    std::vector<T*> entries;
    size_t holes = 0;
    uint64_t changeCount = 0;
    int walks = 0;
};
