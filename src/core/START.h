#pragma once

#include <memory>

#include "core/ObjBase.h"

class Caption;
struct SceneLoad;

/// The boot screen. It waits until the device is held the right way round, and then replaces itself with the
/// scene "main". Below it lie the texts "txt" and "txt-percent", and "star", which shows while it waits.
class START final : public ObjBase {
private:
    void onStart() override;
    void onFrame() override;

    void checkOrientation();
    void showProgress();

    bool toLoad = false;
    double startTime = -1;
    std::shared_ptr<const SceneLoad> async;
    Ref<Caption> txt;
    Ref<Caption> txtPercent;
    Ref<Object> percentObject;
};
