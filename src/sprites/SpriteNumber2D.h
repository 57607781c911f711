#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ObjBase.h"

/// Shows a whole number, centred on its object, in digit pictures of the interface atlas.
class SpriteNumber2D final : public ObjBase {
public:
    void describe(Fields& fields) override;

    /// A negative number shows nothing.
    void setValue(int n);
    /// The digit 7 is the picture `newPrefix` + "7.png".
    void setPrefixName(std::string_view newPrefix);
    void Clear();

    /// The width of all digits, and the height of the tallest.
    Vec2 getSize() const { return measureFrom(0); }
    /// The same without the units.
    Vec2 getOffset() const { return measureFrom(1); }

    /// Makes `digits` the sprites of `n`, units first, each a child of the next. Those that are there are
    /// reused.
    static void showDigits(int n, std::string_view prefix, std::vector<Ref<Object>>& digits);

private:
    Vec2 measureFrom(size_t slot) const;

    std::vector<Ref<Object>> sprs;
    std::string prefix = "num-";
    int currValue = -1;
};
