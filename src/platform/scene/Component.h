#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/base/Strings.h"

class Component;
class Fields;
class Object;

/// What the loader and `clone` know of a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    /// Puts a component on the list of its kind's running ones, or takes it off; null for a kind without one.
    void (*runningList)(Component&, bool running) = nullptr;

    template <class T>
    static const ComponentType& of() {
        void (*list)(Component&, bool) = nullptr;
        if constexpr (requires { typename T::RunningList; }) list = &T::RunningList::follow;
        static const ComponentType type{nameOfType(typeid(T)),
                                        [] { return std::unique_ptr<Component>(new T()); }, list};
        return type;
    }
};

/// A handle to a timed wait. Dropping the handle doesn't end the wait.
class Wait {
public:
    bool pending() const;
    void cancel();

private:
    friend class Waits;

    uint64_t id = 0;
};

/// A piece of behaviour on an object. Its life:
///
///     onLoad     when a scene or template has set all its fields, even if its object is inactive
///     onCreate   inside the call that adds or clones it, or when its object first becomes active;
///                in a scene or template, after all fields are set, children before parents
///     onEnable   whenever it begins to run: it is enabled and its object is active
///     onStart    once, before its first frame step; sees the fields that code set just after adding it
///     onFrame    every frame while it runs
///     onDisable  whenever it ends running
///     onDestroy  on deletion, if it was created
///
/// A deleted component's memory lives until the frame ends, so a method that deletes its own object can
/// finish.
class Component : public Tracked {
public:
    Object& object() const { return *owner; }
    const ComponentType& type() const { return *kind; }
    std::string path() const override;

    bool enabled() const { return wantsToRun; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and past its creation step.
    bool running() const { return isRunning; }

    /// Takes the component off its object, at once.
    void remove();

    /// Declares the fields that a scene can set and a clone copies, and the operations that a scene can bind.
    virtual void describe(Fields& /*fields*/) {}

    /// Calls `action` after that many seconds of the frame clock, in the next frame at the earliest. The wait
    /// is dropped when the component is deleted or its object deactivated.
    Wait after(float seconds, std::function<void()> action);
    /// The same, in the first later frame in which `condition` holds.
    Wait when(std::function<bool()> condition, std::function<void()> action);
    void cancelWaits();

protected:
    virtual void onLoad() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class Waits;
    template <class T>
    friend class Running;

    enum class Stage : uint8_t { New, Creating, Created, StartQueued, Started };

    /// Runs the steps that bring the component in line with its own and its object's switches.
    void syncLifecycle();

    Object* owner = nullptr;
    const ComponentType* kind = nullptr;
    uint32_t waitRound = 0;  ///< waits begun in an earlier round are void
    Stage stage = Stage::New;
    bool wantsToRun = true;
    bool isRunning = false;
    bool removing = false;
    /// The number of the last walk of its kind's running list that met it.
    uint64_t metInWalk = 0;
    /// Its place on that list. Last, so that the fields above keep their places and a subclass may begin in
    /// the padding behind it.
    uint32_t runningSlot = 0;
};
