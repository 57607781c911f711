/*
 * Hands out the `Settings` object that the engine's state holds.
 */
#include "core/Settings.h"

#include "platform/Engine.h"

Settings& settings() {
    return engine().state<Settings>();
}
