/*
 * Names the colour and touch fields that derived graphics build upon.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/Fields.h"

void Graphic::describe(Fields& fields) {
    fields.add("color", color);
    fields.add("takesPointer", takesPointer);
}
