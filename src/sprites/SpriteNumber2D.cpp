/*
 * Turns a number into a chain of sprites, units in slot 0, each digit a child of the next higher
 * one and the highest a child of the object. Placing the highest digit therefore moves the whole
 * number. Both the deleting and the reuse of sprites rest on that order in `sprs`.
 */
#include "sprites/SpriteNumber2D.h"

#include <algorithm>

#include "core/PUBLIC.h"
#include "sprites/ResourceManager.h"
#include "sprites/SpriteTextureMap2D.h"

void SpriteNumber2D::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("prefix", prefix);
}

void SpriteNumber2D::setValue(int n) {
    currValue = n;
    showDigits(n, prefix, sprs);
    if (sprs.empty()) return;
    sprs.back()->setParentKeepingLocal(object());
    // With three digits 10 wide the offset is 20, so the highest sits at -10 and the others follow
    // at 0 and 10.
    sprs.back()->setLocalPosition({-getOffset().x / 2, 0, 0});
}

void SpriteNumber2D::setPrefixName(std::string_view newPrefix) {
    prefix = newPrefix;
    if (currValue < 0) return;
    // Dropping the old sprites first makes `showDigits` create them all again; `currValue`
    // survives `Clear`.
    Clear();
    setValue(currValue);
}

void SpriteNumber2D::Clear() {
    for (const Ref<Object>& digit : sprs) Delete(digit);
    sprs.clear();
}

Vec2 SpriteNumber2D::measureFrom(size_t slot) const {
    Vec2 total{0};
    for (; slot < sprs.size(); ++slot) {
        const Vec2 size = PUBLIC::getSpriteSize(sprs[slot]);
        total = {total.x + size.x, std::max(total.y, size.y)};
    }
    return total;
}

void SpriteNumber2D::showDigits(int n, std::string_view prefix, std::vector<Ref<Object>>& digits) {
    std::string figures = n < 0 ? "" : std::to_string(n);
    // 120 becomes "021", so that index 0 is the units.
    std::ranges::reverse(figures);
    if (digits.size() > figures.size()) Delete(digits.back());  // takes all the lower ones with it
    digits.resize(figures.size());

    for (size_t place = 0; place < figures.size(); ++place) {
        const std::string picture = fmt::format("{}{}.png", prefix, figures[place]);
        Ref<Object>& digit = digits[place];
        if (digit) {
            digit->get<SpriteTextureMap2D>()->setPictureName(picture);
        } else {
            digit = ResourceManager::createSprite(PUBLIC::INTERFACE_MAT, picture);
        }
        if (place == 0) continue;
        digits[place - 1]->setParentKeepingLocal(digit);
        digits[place - 1]->setLocalPosition({PUBLIC::getSpriteSize(digit).x, 0, 0});
    }
}
