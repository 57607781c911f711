#pragma once

#include "platform/scene/Running.h"
#include "platform/ui/PointerHandler.h"

/// Pointer events flow while at least one of these is running.
class EventSystem final : public Component {
public:
    using RunningList = Running<EventSystem>;

    static bool anyRunning() { return !Running<EventSystem>::empty(); }
    /// The object whose handlers a touch at this screen point would reach. Empty when there is none, when
    /// another graphic is in the way, or when no events flow.
    static Ref<Object> receiverAt(Vec2 screenPoint);
};
