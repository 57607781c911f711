/*
 * Gives the group's `order` to `Fields` by name.
 */
#include "platform/render/DrawGroup.h"

#include "platform/content/Fields.h"

void DrawGroup::describe(Fields& fields) {
    fields.add("order", order);
}
