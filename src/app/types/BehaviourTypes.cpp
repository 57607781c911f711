/*
 * Lists the component classes of the behaviours floor in the table by which scenes name them.
 * `addGameTypes` calls it once along with the lists of the other floors. Each entry is a template
 * call that needs the full class, which is why the headers are all included here. A new class
 * needs its line below as well as its header: without the line the program still builds, but
 * scenes cannot name the class.
 */
#include "app/types/Types.h"
#include "behaviours/AnimationPlayers.h"
#include "behaviours/Ballistics.h"
#include "behaviours/Bodies.h"
#include "behaviours/Buttons.h"
#include "behaviours/Drags.h"
#include "behaviours/Endings.h"
#include "behaviours/Explosions.h"
#include "behaviours/Fades.h"
#include "behaviours/Falls.h"
#include "behaviours/Followers.h"
#include "behaviours/Generators.h"
#include "behaviours/Jumps.h"
#include "behaviours/Localized.h"
#include "behaviours/Messages.h"
#include "behaviours/Placements.h"
#include "behaviours/Rotations.h"
#include "behaviours/Scales.h"
#include "behaviours/Segments.h"
#include "behaviours/Slides.h"
#include "behaviours/Sounds.h"
#include "behaviours/Tracks.h"
#include "behaviours/Trips.h"
#include "behaviours/Weather.h"
#include "platform/content/Content.h"

void addBehaviourTypes(ComponentTypes& types) {
    // Every class of this floor that a scene may name.
    types.add<ObjectAnimator>();
    // The base of `ObjectAnimatorFade`, listed in its own right. Its `Play`, `Stop` and `Pause`
    // are empty, so a scene that names it gets the message and tap handling but no motion.
    types.add<ObjectAnimatorClass>();
    // Its `describe` calls that of its base first, so a scene can set `isLoop`, `frontAndBack` and
    // the messages on it too.
    types.add<ObjectAnimatorFade>();
    // Adds an `Animation` to its object when there is none, whereas `ObjectAnimator` expects to
    // find one there.
    types.add<ObjectAnimationPlayer>();
    // `TriggerPair` needs no line of its own: it is no component but a plain value, read as part
    // of this one's `triggerPairs` field.
    types.add<ObjectAnimatorTrigger>();
    // Derives from `Component` directly, without the fields of `ObjBase`, and drives the
    // `Animation` that its `anime` field points to, which may belong to another object.
    types.add<ObjectAnimateOnSpeed>();
    // Takes the `Animation` of its own object at the start, so the scene has only the rate to set.
    types.add<ObjectAnimatorOnMove>();
    types.add<ObjectBallistic>();
    types.add<ObjectAccelerated>();
    types.add<ObjectChains>();
    types.add<ObjectCollider>();
    types.add<ObjectExplosion>();
    types.add<ObjectExplosionChilds>();
    types.add<ObjectExplosionSprite>();
    types.add<ObjectFallSimple>();
    types.add<ObjectFall>();
    types.add<ObjectFallZ>();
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
    types.add<ObjectMove>();
    types.add<ObjectMoveAccelerator>();
    types.add<ObjectMoveTo>();
    types.add<ObjectMoveToGenerator>();
    types.add<ObjectMovingMenu>();
    types.add<ObjectTraveler>();
    types.add<ObjectJump>();
    types.add<ObjectJump2D>();
    types.add<ObjectOscillator>();
    types.add<ObjectOnSlideMessage>();
    types.add<ObjectOnSlideAction>();
    types.add<ObjectSlideShow>();
    types.add<ObjectSlider>();
    types.add<ObjectSliderSprite>();
    types.add<ObjectFollow>();
    types.add<ObjectFollowFinger>();
    types.add<ObjectFollowMatrix>();
    types.add<ObjectCompensator>();
    types.add<ObjectConnect2D>();
    types.add<ObjectConnectTo>();
    types.add<ObjectFitToScreen>();
    types.add<ObjectHorovod>();
    types.add<ObjectCaravan>();
    types.add<ObjectFade>();
    types.add<ObjectFadeTween>();
    types.add<ObjectBlink>();
    types.add<ObjectHider>();
    types.add<ObjectOnScreen>();
    types.add<ObjectOnSide>();
    types.add<ObjectUpperBanner>();
    types.add<ObjectOnMoveFader>();
    types.add<ObjectLocalized>();
    types.add<ObjectLocalizedComplex>();
    types.add<ObjectInfo>();
    types.add<ObjectSoundPlayer>();
    types.add<ObjectGenerator>();
    types.add<ObjectCloud>();
    types.add<ObjectDestroyOnFinish>();
    types.add<ObjectDestroyOnMessage>();
    types.add<ObjectDestroyOnTap>();
    types.add<ObjectDestroyOnOS>();
    types.add<ObjectFreeze>();
    types.add<ObjectParticle>();
    types.add<ObjectSmoke>();
    types.add<ObjectSmokeSample>();
    types.add<ObjectSnowFallGenerator>();
    types.add<ObjectRain>();
    types.add<ObjectPuzzle>();
    types.add<ObjectPart>();
    types.add<ObjectRigid>();
}
