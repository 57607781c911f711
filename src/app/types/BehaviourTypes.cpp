#include "app/types/Types.h"
#include "platform/content/Content.h"

void addBehaviourTypes([[maybe_unused]] ComponentTypes& types) {
    // Every class of this floor that a scene may name.
}
