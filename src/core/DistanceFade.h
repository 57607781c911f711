#pragma once

class Fields;

/// An alpha that goes from `alfaFrom` to `alfaTo` between two distances.
struct DistanceFade {
    float alfaFrom = 1;
    float alfaTo = 0;
    float alfaDistFrom = 800;
    float alfaDistTo = 1000;

    void describe(Fields& fields);
    float alphaAt(float distance) const;
};
