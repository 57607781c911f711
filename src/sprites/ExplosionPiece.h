#pragma once

#include "core/ObjBase.h"

/// A piece of debris. It falls in the picture's plane, and is deleted when it is far out or its time is up.
class ExplosionPiece final : public ObjBase {
public:
    float lifeTime = 10'000'000;

    void describe(Fields& fields) override;

    void setLifeTime(float time) { lifeTime = time; }

private:
    void onStart() override;
    void onFrame() override;

    float dTime = 0;
};
