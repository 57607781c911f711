/*
 * Decides whether a level can be reached and shows star ratings on sprites found by name.
 */
#include "scenes/LevelLook.h"

#include "core/ACCOUNT.h"
#include "core/LEVELS.h"
#include "scenes/MenuClass.h"

namespace {

// The order matters: a name's position is compared with the star count.
constexpr const char* STAR_NAMES[] = {"star-1", "star-2", "star-3"};

}  // namespace

bool isLevelReached(std::string_view level_id) {
    const RecordLevel* previous = LEVELS::GetPreviousLevel(level_id);
    return !previous || ACCOUNT::GetStars(previous->id) > 0;
}

void showSpriteStars(Object& holder, int stars) {
    for (int i = 0; i < std::ssize(STAR_NAMES); ++i) {
        // With 2 stars, "star-3" alone is empty; 0 empties all three.
        MenuClass::SetPicture(holder, STAR_NAMES[i], i < stars ? "star-full.png" : "star-empty.png");
    }
}

void setSpriteStarsActive(Object& holder, bool active) {
    for (const char* name : STAR_NAMES) {
        if (const Ref<Object> star = holder.find(name)) star->setActive(active);
    }
}
