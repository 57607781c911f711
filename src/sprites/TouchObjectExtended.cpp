/*
 * Puts the chosen clip into `audioAction`, which the base plays right after this hook, then
 * chooses the clip for the next tap.
 */
#include "sprites/TouchObjectExtended.h"

#include "platform/Engine.h"

void TouchObjectExtended::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("audioActions", audioActions);
    fields.add("random", random);
}

void TouchObjectExtended::onTapAction() {
    if (audioActions.empty()) return;
    const int clips = static_cast<int>(audioActions.size());
    lastN = n % clips;
    audioAction = audioActions[lastN];

    n = random ? dice().below(0, clips) : (lastN + 1) % clips;
    // Of three clips, random picks 1, 1, 1 play as 1, 1, 2: the second repeat moves on by one.
    if (n == lastN && ++count == 2) {
        count = 0;
        n = (n + 1) % clips;
    }
}
