#pragma once

#include <functional>
#include <string>

#include "sprites/TouchObject.h"

class SpriteTextureMap2D;
struct RecordLevel;

/// A level's tile made of sprites. Below it lie "pic", "txt-number", "txt-locked" and "star-1" to "star-3".
class GameIndexItem final : public TouchObject {
public:
    using TapAction = std::function<void(const std::string& level_id)>;

    Ref<Object> txtLockObj;
    Ref<SpriteTextureMap2D> pic;

    void describe(Fields& fields) override;

    void Init(const RecordLevel* level, TapAction action);
    /// Without a level the tile stays as it is.
    void Redraw();
    /// Without any, not even the empty ones show.
    void setStars(int stars);
    void OnTap() { onTapAction(); }

private:
    void onTapAction() override;

    const RecordLevel* recordLevel = nullptr;
    TapAction onTap;
};
