/*
 * Registers the engine's component types with the ComponentTypes it is given, in one call and
 * grouped by area. Nothing is kept here, so the result lives wholly in that object.
 */
#include "platform/content/PlatformTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Gravity.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGroup.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

// A new engine component needs its `add` line here and an include that defines it, as the template
// is instantiated with the class itself. Some come from a header named after something else: there
// is none called RawImage.h or BoxCollider.h above. The full ComponentTypes must come from an
// include too, because PlatformTypes.h only declares it.
void addPlatformTypes(ComponentTypes& types) {
    // Drawing
    types.add<Camera>();
    types.add<DrawGroup>();
    types.add<MeshRenderer>();
    types.add<SpriteRenderer>();

    // Interface
    types.add<Button>();
    types.add<Canvas>();
    types.add<EventSystem>();
    types.add<GridLayout>();
    types.add<Image>();
    types.add<RawImage>();
    types.add<RectTransform>();
    types.add<ScrollView>();
    types.add<Text>();
    types.add<VerticalLayout>();

    // Physics
    types.add<BoxCollider>();
    types.add<Gravity>();
    types.add<HingeJoint>();
    types.add<RigidBody>();
    types.add<SphereCollider>();

    // Animation
    types.add<Animation>();
    types.add<Animator>();

    // Sound and video
    types.add<AudioSource>();
    types.add<VideoPlayer>();
}
