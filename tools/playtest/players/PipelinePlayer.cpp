#include "behaviours/Rotations.h"
#include "playtest/players/Players.h"

void playPipeline(const Game& game, Child& child) {
    const Ref<ObjectPipeline> pipeline = game.object().getBelow<ObjectPipeline>();
    if (!pipeline) return;

    // One tap for each in a round: a pipe ignores taps while it turns, so the next one is the quicker move.
    for (const Ref<Object>& pipe : pipeline->object().children()) {
        const Ref<ObjectRotorTap> rotor = pipe->get<ObjectRotorTap>();
        if (rotor && rotor->isRotated() && !rotor->isTurning()) child.tap(*pipe);
    }
}
