#include "app/Wiring.h"

#include "app/types/Types.h"
#include "platform/content/Content.h"

void wireGame() {
    addGameTypes(content().types);
}
