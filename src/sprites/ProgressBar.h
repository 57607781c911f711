#pragma once

#include <vector>

#include "core/ObjBase.h"
#include "platform/content/Fields.h"

/// Shows a count out of `maxCount` as a row of items, cloned from the children whose names contain "-on" and
/// "-off". The distance between those two is the step of the row.
///
/// Subclasses draw the count in other ways, so a game can be given any of them. Until its start step an
/// indicator only remembers what it is told.
class ProgressBar : public ObjBase {
public:
    /// LEFT fills away from the bar's position, RIGHT towards it, and CENTER has the row around it.
    enum class Align { CENTER, LEFT, RIGHT };

    Align align = Align::CENTER;
    int maxCount = -1;
    /// Draws what is missing instead of what is there.
    bool invertedScale = false;

    void describe(Fields& fields) override;

    virtual void Init(int maxCount, float count);
    virtual void SetCount(float count);
    int GetCount() const { return roundToInt(currCount); }
    /// Counts one more. Only a bar that collects things looks at `obj`.
    virtual void AddCount(Ref<Object> obj);
    void AddCount() { AddCount(nullptr); }
    /// Adds `countSumm`, which may be negative, little by little over `dtime` seconds.
    void AddCount(int countSumm, float dtime);
    void DecCount();

    /// Crosses item `n` out and leaves it as it is from then on. One that is not drawn yet never will be.
    virtual void SetCross(int n);
    /// Back to 0, without crosses.
    virtual void Reset();
    /// Deletes the items and the crosses.
    void Clear();

    void Redraw() { Redraw(currCount, invertedScale); }
    virtual void Redraw(float count, bool inverted);
    /// The step from one item to the next.
    virtual Vec3 getDV() { return dv; }

protected:
    void onStart() override;
    void onFrame() override;

    /// Ends a start step: draws what was set before it.
    void becomeReady();
    bool isCrossed(int n) const;
    /// `count` as a share of `maxCount`, from 0 to 1.
    float shareOf(float count, bool inverted = false) const;
    static bool isOn(int n, float count, bool inverted) { return (count >= n + 1) != inverted; }

    Ref<Object> protoOff, protoOn;
    Vec3 dv{0};
    float currCount = -1;
    std::vector<Ref<Object>> items;
    bool ready = false;

private:
    /// In steps from the bar's position.
    float placeOf(int n) const;

    std::vector<Ref<Object>> itemsCrossed;
    double stopCountTime = -1;
    double lastCountTime = -1;
    float addCountSumm = 0;
};

inline EnumNames<ProgressBar::Align> enumNames(ProgressBar::Align) {
    using enum ProgressBar::Align;
    return {{"CENTER", CENTER}, {"LEFT", LEFT}, {"RIGHT", RIGHT}};
}
