#include "platform/content/PlatformTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/video/VideoPlayer.h"

void addPlatformTypes(ComponentTypes& types) {
    // Drawing
    types.add<Camera>();
    types.add<MeshRenderer>();
    types.add<SpriteRenderer>();

    // Interface

    // Physics

    // Animation
    types.add<Animation>();
    types.add<Animator>();

    // Sound and video
    types.add<AudioSource>();
    types.add<VideoPlayer>();
}
