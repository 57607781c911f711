/*
 * Lists the component classes of the core floor, one for each header of that floor included here,
 * so that scenes can name them.
 */
#include "app/types/Types.h"
#include "core/Border.h"
#include "core/Camera2D.h"
#include "core/CanvasFitToScreen.h"
#include "core/LookAtCamera.h"
#include "core/ObjBase.h"
#include "core/Resident.h"
#include "core/START.h"
#include "core/SoundManager.h"
#include "core/TMP_ExportLevels.h"
#include "core/TextLocalized.h"
#include "platform/content/Content.h"

void addCoreTypes(ComponentTypes& types) {
    types.add<Border>();
    types.add<Camera2D>();
    types.add<CanvasFitToScreen>();
    types.add<LookAtCamera>();
    // Listed like any other component, although it also serves as a base, for example of
    // `ObjectAnimatorTrigger` and `ObjectAnimatorOnMove`.
    types.add<ObjBase>();
    types.add<Resident>();
    types.add<SoundManager>();
    types.add<START>();
    types.add<TextLocalized>();
    types.add<TMP_ExportLevels>();
}
