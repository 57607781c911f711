#pragma once

// The alpha of objects, whether they are drawn by a renderer or by a canvas graphic.

#include <optional>

class Object;

/// Nothing when the object itself draws nothing.
std::optional<float> ownAlpha(const Object& object);
void setOwnAlpha(Object& object, float alpha);

/// The alpha of the first thing that is drawn in the tree, depth first; nothing when there is none.
std::optional<float> treeAlpha(const Object& object);
/// For the object and all its descendants, active or not.
void setTreeAlpha(Object& object, float alpha);
/// Takes each of them that share of the way from its own alpha to `alpha`.
void fadeTree(Object& object, float alpha, float share);
