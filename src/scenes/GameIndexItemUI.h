#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Image;
struct RecordLevel;

/// A level's tile on the bonus panel.
class GameIndexItemUI final : public Component {
public:
    using TapAction = std::function<void(const std::string& level_id)>;

    /// As many are shown as the level has earned.
    std::vector<Ref<Object>> stars;
    Ref<Image> pic;
    Ref<Object> signLocked;

    void describe(Fields& fields) override;

    void Set(const RecordLevel* level, TapAction action);
    void Set(std::string id, TapAction action);
    bool IsUnlocked() const;
    void Redraw();
    void OnTap() const;

private:
    std::string level_id;
    TapAction onTap;
};
