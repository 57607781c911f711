/*
 * Lists the component classes of the sprites floor, so that scenes can name them. Headers such as
 * `Displays.h`, `ProgressGauges.h` and `SpriteEffects.h` bear the name of no class in the list, so
 * look inside them for entries without a header of their own.
 */
#include "app/types/Types.h"
#include "platform/content/Content.h"
#include "sprites/AnimatedSprite.h"
#include "sprites/Displays.h"
#include "sprites/ExplosionPiece.h"
#include "sprites/FollowTo.h"
#include "sprites/MousePointer.h"
#include "sprites/ObjectText.h"
#include "sprites/ProgressCanvas.h"
#include "sprites/ProgressGauges.h"
#include "sprites/ProgressItems.h"
#include "sprites/Sprite2D.h"
#include "sprites/SpriteEffects.h"
#include "sprites/SpriteNumber2D.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObjectExtended.h"

void addSpriteTypes(ComponentTypes& types) {
    types.add<AlfaDistCam>();
    types.add<AnimatedSprite>();
    types.add<AnimatedSpriteCaders>();
    types.add<AnimatedSpriteRenderer>();
    types.add<AnimationCaders>();
    types.add<DisplayCount>();
    types.add<DisplayVersion>();
    types.add<ExplosionPiece>();
    types.add<FollowTo>();
    types.add<MousePointer>();
    types.add<ObjectText>();
    types.add<ObjectTextMaterial>();
    types.add<ProgressBar>();
    types.add<ProgressBarAnalog>();
    types.add<ProgressBarAssembled>();
    types.add<ProgressBarCircle>();
    types.add<ProgressBarCollector>();
    types.add<ProgressBarRing>();
    types.add<ProgressBarSlider>();
    types.add<ProgressBarSliderLine>();
    types.add<ProgressBarTags>();
    types.add<ProgressBarUI>();
    types.add<ProgressTimer>();
    types.add<Sprite2D>();
    types.add<Sprite2DFullScreen>();
    types.add<SpriteNumber2D>();
    types.add<SpriteTextureMap2D>();
    // Listed although it is also the base of `ObjectAnimator`, `ObjectAnimatorClass` and
    // `ObjectAnimationPlayer`. Its own header is not included above by name but comes in through
    // another.
    types.add<TouchObject>();
    types.add<TouchObjectExtended>();
}
