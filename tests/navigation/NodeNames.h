/*
 * Joins the names of nodes with blanks; no entry may be null.
 */
#pragma once

#include <string>

#include "navigation/Node.h"

/// Such as "1 2 3".
inline std::string namesOf(const NodeList& nodes) {
    std::string names;
    for (const Ref<Node>& node : nodes) names += (names.empty() ? "" : " ") + node->name;
    return names;
}
