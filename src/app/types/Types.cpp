/*
 * Gathers the lists of all seven floors into one table; a new floor needs its declaration in the
 * header and a call here, or its classes stay unknown to scenes.
 */
#include "app/types/Types.h"

void addGameTypes(ComponentTypes& types) {
    addCoreTypes(types);
    addSpriteTypes(types);
    addNavigationTypes(types);
    addServiceTypes(types);
    addBehaviourTypes(types);
    addSceneTypes(types);
    addMinigameTypes(types);
}
