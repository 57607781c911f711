#include "platform/animation/Animated.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"

void Animated::describe(Fields& fields) {
    fields.add("phase", phase);
    fields.add("speed", baseSpeed);
}

void Animated::stepAll() {
    // A clip that switches an object on or off changes the list; the walk meets what it switches on.
    for (Animated& each : Running<Animated>::walk()) guarded(each, [&each] { each.animate(dt()); });
}
