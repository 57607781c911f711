#include "app/types/Types.h"
#include "behaviours/Buttons.h"
#include "behaviours/Drags.h"
#include "behaviours/Messages.h"
#include "behaviours/Rotations.h"
#include "behaviours/Scales.h"
#include "platform/content/Content.h"

void addBehaviourTypes([[maybe_unused]] ComponentTypes& types) {
    // Every class of this floor that a scene may name.
    types.add<ObjectButtonClass>();
    types.add<ObjectButton>();
    types.add<ObjectButtonText>();
    types.add<ObjectButtonSprite>();
    types.add<ObjectBlocker>();
    types.add<ObjectDrag>();
    types.add<ObjectDragAxis>();
    types.add<ObjectDragUI>();
    types.add<ObjectDoor>();
    types.add<ObjectMessageCollector>();
    types.add<ObjectMessageGenerator>();
    types.add<ObjectMessageOnPosition>();
    types.add<ObjectMessageOnTimeGenerator>();
    types.add<ObjectMessageSender>();
    types.add<ObjectMessageSetGenerator>();
    types.add<ObjectOnCollideMessage>();
    types.add<ObjectStates>();
    types.add<ObjectRotate>();
    types.add<ObjectRotor>();
    types.add<ObjectRotorTap>();
    types.add<ObjectPipeline>();
    types.add<ObjectRotateUI>();
    types.add<ObjectShaker>();
    types.add<ObjectScale>();
    types.add<ObjectScaleXY>();
    types.add<ObjectScaleTo>();
    types.add<ObjectScaleUpDown>();
    types.add<ObjectScalePosition>();
    types.add<ObjectTarget>();
}
