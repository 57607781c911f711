#include "platform/device/Screen.h"

#include "platform/Engine.h"

Screen& screen() {
    return engine().state<Screen>();
}
