#pragma once

#include "core/ObjBase.h"

/// Fits a page's decoration, drawn for an upright 3:4 screen, to the real one: stretches "page-bg" and every
/// "tracery-3", and moves the ornaments "tracery-1" and "tracery-2" toward or away from the middle.
class Border final : public ObjBase {
private:
    void onStart() override;
};
