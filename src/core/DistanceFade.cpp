/*
 * Blends linearly between two alphas by distance.
 */
#include "core/DistanceFade.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Fields.h"

void DistanceFade::describe(Fields& fields) {
    fields.add("alfaFrom", alfaFrom);
    fields.add("alfaTo", alfaTo);
    fields.add("alfaDistFrom", alfaDistFrom);
    fields.add("alfaDistTo", alfaDistTo);
}

float DistanceFade::alphaAt(float distance) const {
    const float share = divideOr(distance - alfaDistFrom, alfaDistTo - alfaDistFrom, distance > alfaDistTo);
    // The clamp holds the end values outside the range. With the defaults, 900 is halfway and
    // gives 0.5, and 1200 gives 0.
    return std::lerp(alfaFrom, alfaTo, std::clamp(share, 0.0f, 1.0f));
}
