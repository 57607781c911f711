/*
 * Draws one level of the index from the stored progress and passes taps on with the level's
 * position. `Set` stores the position and then calls `Redraw`, which can be repeated whenever the
 * progress changes.
 */
#include "scenes/IndexCell.h"

#include "behaviours/Scales.h"
#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "platform/base/Callback.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameIndexUI.h"
#include "scenes/LevelLook.h"

namespace {

constexpr float PULSE_SCALE = 1.1f;

}  // namespace

void IndexCell::describe(Fields& fields) {
    fields.add("pic", pic);
    fields.add("textIndex", textIndex);
    fields.add("starsImages", starsImages);
    fields.add("spriteStarFull", spriteStarFull);
    fields.add("spriteStarEmpty", spriteStarEmpty);
    fields.operation("OnTap", [this] { OnTap(); });
}

void IndexCell::Set(int position, Asset<Picture> picture) {
    index = position;
    if (pic) pic->picture = std::move(picture);
    Redraw();
}

void IndexCell::Redraw() {
    const RecordLevel* level = LEVELS::GetLevel(index, LEVELS::DefaultTypeId);
    // An unknown position, such as the -1 before `Set`, leaves the cell as it was.
    if (!level) return;

    const int stars = ACCOUNT::GetStars(level->id);
    for (int i = 0; i < std::ssize(starsImages); ++i) {
        // With 2 stars, images 0 and 1 become full and image 2 empty.
        if (starsImages[i]) starsImages[i]->picture = i < stars ? spriteStarFull : spriteStarEmpty;
    }
    const bool unlocked = ACCOUNT::IsLevelUnlocked(level->id);
    if (pic) pic->color.a = unlocked ? 1 : LOCKED_ALPHA;
    if (textIndex) textIndex->text = std::to_string(index + 1);
    if (index == GameIndexUI::CalcFocusIndex()) Focus();
}

void IndexCell::Focus() {
    // Repeated redraws reuse the same scale component instead of stacking several.
    ObjectScale& pulse = object().getOrAdd<ObjectScale>();
    pulse.startOnAwake = true;
    pulse.loop = true;
    pulse.scaleTo = PULSE_SCALE;
}

void IndexCell::OnTap() const {
    // Locked levels are reported too; the receiver has to tell them apart.
    callIfSet(onTap, index);
}
