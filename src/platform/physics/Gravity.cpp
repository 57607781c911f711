/*
 * Names the field that `Physics::gravity` reads from the last running instance.
 */
#include "platform/physics/Gravity.h"

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"

void Gravity::describe(Fields& fields) {
    fields.add("acceleration", acceleration);
}
