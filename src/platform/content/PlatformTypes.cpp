#include "platform/content/PlatformTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"

void addPlatformTypes([[maybe_unused]] ComponentTypes& types) {
    // Drawing

    // Interface

    // Physics

    // Animation

    // Sound and video
    types.add<AudioSource>();
}
