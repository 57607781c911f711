#include "platform/physics/Gravity.h"

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"

void Gravity::describe(Fields& fields) {
    fields.add("acceleration", acceleration);
}

void Gravity::onEnable() {
    physics().gravities.push_back(this);
}

void Gravity::onDisable() {
    std::erase(physics().gravities, this);
}
