#include "platform/render/DrawGroup.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/render/WorldPainter.h"

void DrawGroup::describe(Fields& fields) {
    fields.add("order", order);
}

void DrawGroup::onEnable() {
    engine().state<WorldPainter>().add(*this);
}

void DrawGroup::onDisable() {
    engine().state<WorldPainter>().remove(*this);
}
