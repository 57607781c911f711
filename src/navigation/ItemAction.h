#pragma once

#include <string>

#include "platform/content/FieldText.h"
#include "platform/scene/Object.h"

enum class ActionType { Take, Give };

inline EnumNames<ActionType> enumNames(ActionType) {
    return {{"Take", ActionType::Take}, {"Give", ActionType::Give}};
}

/// What a character does at an item.
struct ItemAction {
    /// One of the character's `actionTriggers`.
    std::string actionTrigger{};
    ActionType actionType = ActionType::Take;
    /// What is taken or given, if anything. The hand holds a clone of it.
    Ref<Object> item{};
};
