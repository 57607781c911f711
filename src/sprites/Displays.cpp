/*
 * Fills the labels of a canvas: a count out of a maximum, rewritten whenever a count is set, and
 * the version, written at the start.
 */
#include "sprites/Displays.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ACCOUNT.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void DisplayCount::describe(Fields& fields) {
    fields.add("typeId", typeId);
    fields.add("icon", icon);
    fields.add("textCount", textCount);
    fields.add("signOk", signOk);
}

void DisplayCount::Set(int newCount, int newCountMax) {
    count = newCount;
    if (newCountMax > 0) countMax = newCountMax;
    redraw();
}

void DisplayCount::SetIcon(Asset<Picture> sprite) {
    if (icon) icon->picture = std::move(sprite);
}

void DisplayCount::redraw() {
    // Until it is given a maximum, it counts out of 0.
    if (textCount) textCount->text = fmt::format("{} / {}", count, std::max(countMax, 0));
    if (!signOk) return;
    // Just one of the two is active: at 7 of 8 the text, at 8 of 8 or above the sign. Without a
    // sign, the text is left as it is.
    if (textCount) textCount->object().setActive(count < countMax);
    signOk->setActive(count >= countMax);
}

void DisplayVersion::describe(Fields& fields) {
    fields.add("textVersion", textVersion);
}

void DisplayVersion::onStart() {
    if (textVersion) textVersion->text = ACCOUNT::version();
}
