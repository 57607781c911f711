#include "scenes/MistakeRating.h"

#include <algorithm>

#include "scenes/Game.h"
#include "scenes/InterfaceUI.h"

namespace {

// The mistakes that cost the third star, and the second.
constexpr int GOLD_LOST_AT = 1;
constexpr int SILVER_LOST_AT = 2;

// So many fails in a row earn so many more mistakes.
constexpr int FAILS_FOR_MOST_HELP = 3;
constexpr float MOST_EXTRA_MISTAKES = 2;

}  // namespace

int MistakeRating::starsFor(int mistakes, int limit) {
    if (mistakes < GOLD_LOST_AT) return 3;
    if (mistakes < SILVER_LOST_AT) return 2;
    return mistakes < limit ? 1 : 0;
}

int MistakeRating::extraAfterFails() {
    return roundToInt(MOST_EXTRA_MISTAKES * Game::simpleRate(FAILS_FOR_MOST_HELP));
}

void MistakeRating::start(int mistakeLimit) {
    limit = mistakeLimit;
    made = 0;
    if (const Ref<InterfaceUI> shown = InterfaceUI::Instance()) {
        shown->InitStars(limit, SILVER_LOST_AT, GOLD_LOST_AT);
        shown->SetProgressCircle(limit, limit);
    }
}

void MistakeRating::addMistake() {
    ++made;
    if (const Ref<InterfaceUI> shown = InterfaceUI::Instance()) shown->SetProgressCircle(std::max(left(), 0));
}
