/*
 * Moves components through their life. `syncLifecycle` compares the switches with the present
 * state and takes the steps that are due; `setEnabled` and `remove` change a switch and call it.
 * It notes each new state before the callback runs, so a callback may lead back here without
 * repeating a step.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Waits.h"

std::string Component::path() const {
    return owner->path() + " (" + kind->name + ")";
}

void Component::setEnabled(bool enabled) {
    wantsToRun = enabled;
    if (stage != Stage::New) syncLifecycle();
}

void Component::remove() {
    if (removing) return;
    // Set first, so that the sync disables a running component before `onDestroy` and doesn't
    // create a new one.
    removing = true;
    syncLifecycle();
    if (stage != Stage::New) guarded(*this, [this] { onDestroy(); });
    expire();
    if (!owner->beingDeleted()) scene().withRemovedComponents.push_back(owner);
}

void Component::syncLifecycle() {
    if (stage == Stage::New && owner->active() && !removing) {
        stage = Stage::Creating;
        guarded(*this, [this] { onCreate(); });
        stage = Stage::Created;
    }
    const bool shouldRun = stage >= Stage::Created && wantsToRun && owner->active() && !removing;
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;
    if (kind->runningList) kind->runningList(*this, shouldRun);
    // Only the first run finds `Created`, so `onStart` is queued once, however often the component
    // is switched.
    if (shouldRun && stage == Stage::Created) {
        stage = Stage::StartQueued;
        scene().toStart.emplace_back(this);
    }
    guarded(*this, [&] { shouldRun ? onEnable() : onDisable(); });
}

Wait Component::after(float seconds, std::function<void()> action) {
    return engine().state<Waits>().add(*this, now() + seconds, nullptr, std::move(action));
}

Wait Component::when(std::function<bool()> condition, std::function<void()> action) {
    return engine().state<Waits>().add(*this, now(), std::move(condition), std::move(action));
}

void Component::cancelWaits() {
    ++waitRound;
}
