#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

/// A window on a larger child, which the player drags and flings. What lies outside its rectangle is neither
/// seen nor touched. Code scrolls it by moving the content, which is kept from leaving a gap.
class ScrollView final : public PointerHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    void describe(Fields& fields) override;

    RectTransform& rectTransform() const { return object().getOrAdd<RectTransform>(); }
    /// Content that is smaller than the view lies at its top left. The canvas calls this in every frame.
    void keepContentInView();

private:
    void onCreate() override { rectTransform(); }
    void onFrame() override;
    void onDisable() override;

    std::optional<float> dragDistance() const override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    Vec2 freeAxes() const { return {horizontal, vertical}; }
    void scrollBy(Vec2 offset);

    std::optional<int> draggedBy;  ///< the pointer that came last
    Vec2 lastPoint{0};
    Vec2 velocity{0};  ///< in the view's units a second
};
