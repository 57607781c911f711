#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

/// Tells whether a `Tracked` thing is still there: a slot, and the generation that the slot had then.
class Lifetime {
public:
    bool alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static inline constinit std::vector<uint32_t> generations;
    static inline constinit std::vector<uint32_t> freeSlots;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Something that handles can point at, and that can own waits, tweens, requests and subscriptions.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// False from the moment of deletion. A method that may have deleted its own object can still ask.
    bool alive() const { return life.alive(); }
    Lifetime lifetime() const { return life; }
    /// Names this thing in the log.
    virtual std::string path() const;

protected:
    Tracked();
    /// Turns every handle to this false.
    void expire();

private:
    Lifetime life;
};

[[noreturn]] void throwDeadRef(const std::type_info& type);

/// A handle to an object or component. It tests false when it is empty or its target has been deleted, and
/// using it then throws, which the engine logs. Keep handles; use references only within a call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->lifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    /// For an interface of a thing with that lifetime.
    Ref(T* target, Lifetime life) : target(target), life(life) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : target(other.get()), life(other.lifetime()) {}

    explicit operator bool() const { return life.alive(); }
    /// Null when the handle tests false.
    T* get() const { return life.alive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.alive()) throwDeadRef(typeid(T*));
        return *target;
    }
    Lifetime lifetime() const { return life; }

    /// The same target as another type; empty when it is none.
    template <class Other>
    Ref<Other> as() const {
        Other* other = dynamic_cast<Other*>(get());
        return other ? Ref<Other>(other, life) : nullptr;
    }

    /// All handles that test false are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target = nullptr;
    Lifetime life;
};
