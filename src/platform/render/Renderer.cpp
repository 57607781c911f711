/*
 * Names the renderer's values as fields; `alpha` is `color`'s own.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Fields.h"

void Renderer::describe(Fields& fields) {
    fields.add("color", color);
    fields.add("alpha", color.a);
    fields.add("cutoff", cutoff);
}
