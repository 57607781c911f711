#pragma once

#include <vector>

#include "platform/ui/PointerHandler.h"

/// Turns the frame's touches and mouse into the events of `PointerHandler`s.
class Pointers final : public Tracked {
public:
    Pointers();

    /// The engine's frame calls this.
    void step();

private:
    struct Track {
        Pointer pointer;
        Ref<Object> hovered;
        Ref<Object> pressed;
        Ref<PointerHandler> dragger;
        bool dragging = false;
        bool mayClick = false;
    };

    void stepFingers();
    void stepMouse();
    void press(Track& track);
    bool isHeld(const Ref<Object>& object) const;

    static void hover(Track& track, const Ref<Object>& object);
    static void move(Track& track, Vec2 position);
    static void drag(Track& track);
    static void release(Track& track);

    std::vector<Track> fingers;
    Track mouse;
    /// The mouse's position follows the fingers too, and must not hover where one has left it.
    bool mouseInUse = false;
};
