/*
 * Lists the two component classes of the navigation floor, so that scenes can name them.
 */
#include "app/types/Types.h"
#include "navigation/Avatar.h"
#include "navigation/Route.h"
#include "platform/content/Content.h"

void addNavigationTypes(ComponentTypes& types) {
    types.add<Avatar>();
    types.add<Route>();
}
