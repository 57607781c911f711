/*
 * Looks levels up by position, id or visual, and picks the next one to play from the stars in
 * ACCOUNT. The pointers it returns lead into `levels`, so they don't outlast a change to that
 * vector.
 */
#include "core/LevelList.h"

#include <algorithm>

#include "core/ACCOUNT.h"

const RecordLevel* LevelList::at(int position) const {
    return position >= 0 && position < count() ? &levels[position] : nullptr;
}

int LevelList::positionOf(std::string_view id) const {
    const auto found = std::ranges::find(levels, id, &RecordLevel::id);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// A negative `placesOn` steps back; `at` turns a step past either end into null.
const RecordLevel* LevelList::find(std::string_view id, int placesOn) const {
    const int position = positionOf(id);
    return position < 0 ? nullptr : at(position + placesOn);
}

const RecordLevel* LevelList::findByVisual(std::string_view visual) const {
    const auto found = std::ranges::find(levels, visual, &RecordLevel::visual);
    return found == levels.end() ? nullptr : &*found;
}

int LevelList::positionToPlay() const {
    const auto hasStars = [this](int position) { return ACCOUNT::GetStars(levels[position].id) > 0; };
    // Position 0 has no predecessor, so the search starts at 1. Stars on 0, 1 and 3 give 2.
    for (int position = 1; position < count(); ++position) {
        if (!hasStars(position) && hasStars(position - 1)) return position;
    }
    return count() > 1 && hasStars(count() - 1) ? -1 : 0;
}
