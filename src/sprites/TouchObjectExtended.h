#pragma once

#include <vector>

#include "sprites/TouchObject.h"

/// Answers each tap with the next of several sounds, or with a random one that never comes three times
/// running.
class TouchObjectExtended : public TouchObject {
public:
    std::vector<Asset<AudioClip>> audioActions;
    bool random = false;

    void describe(Fields& fields) override;

protected:
    void onTapAction() override;

private:
    int count = 0;  ///< repeated picks since one was last passed over
    int n = 0;      ///< the clip for the next tap
    int lastN = -1;
};
