#pragma once

#include "platform/scene/Component.h"

/// Marks an object that serves the whole run. A scene that is removed takes with it every other object that
/// was made in its time at the top of the tree, directly below the root object or below the main camera.
class Resident final : public Component {};
