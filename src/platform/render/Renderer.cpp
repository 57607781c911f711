#include "platform/render/Renderer.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/render/WorldPainter.h"

void Renderer::describe(Fields& fields) {
    fields.add("color", color);
    fields.add("alpha", color.a);
    fields.add("cutoff", cutoff);
}

void Renderer::onEnable() {
    engine().state<WorldPainter>().add(*this);
}

void Renderer::onDisable() {
    engine().state<WorldPainter>().remove(*this);
}
