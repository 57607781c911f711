#pragma once

#include "platform/scene/Component.h"

/// Gives its object's rectangle the size of what the main camera sees, once.
class CanvasFitToScreen final : public Component {
public:
    bool fitWidth = true;
    bool fitHeight = true;

    void describe(Fields& fields) override;

private:
    void onStart() override;
};
