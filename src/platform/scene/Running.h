#pragma once

#include <algorithm>
#include <cstdint>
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
///
/// A walk meets each component once at most, also one that ends running and begins again while it lasts.
/// A walk begun inside another walk of the same list meets those that were running as it began, and none
/// that begin later: the outer walk meets those.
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
            settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index >= std::min(entries->size(), bound); }

    private:
        friend class Walk;

        Iterator(const std::vector<T*>& entries, uint64_t number, size_t bound)
            : entries(&entries), number(number), bound(bound) {
            settle();
        }
        /// Comes to the next one to meet, and marks it as met by this walk.
        void settle() {
            for (const size_t end = std::min(entries->size(), bound); index < end; ++index) {
                Component* const each = (*entries)[index];
                if (!each) continue;
                if (number == 0) return;
                if (each->metInWalk == number) continue;
                each->metInWalk = number;
                return;
            }
        }

        const std::vector<T*>* entries;
        size_t index = 0;
        uint64_t number;  ///< 0 for a walk inside another, which marks nothing
        size_t bound;
    };

    /// Keeps the holes open while it lasts.
    class Walk {
    public:
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --all.walks; }

        Iterator begin() const { return Iterator(all.entries, number, bound); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class Running;

        // A component that ends running and begins again joins at the end anew, so each walk numbers itself
        // and marks the components that it meets with its number, passing over those that hold it already.
        // A number is the cheapest sound mark: a flag would have to be cleared after each walk, and at 64
        // bits the number never comes round to one that a component still holds. It costs a comparison and
        // a store for each component met. A walk inside another walk of the list would overwrite the outer
        // one's marks, so it marks nothing and ends where the list ended as it began: up to there each
        // component has one place at most, and the outer walk meets those that join later.
        explicit Walk(Running& all) : all(all) {
            if (all.walks++ > 0) {
                bound = all.entries.size();
                return;
            }
            if (all.holes > 0) all.closeHoles();
            number = ++all.walkCount;
        }

        Running& all;
        uint64_t number = 0;
        size_t bound = SIZE_MAX;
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
    uint64_t walkCount = 0;
    int walks = 0;
};
