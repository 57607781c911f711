/*
 * Applies texts, pictures, prices and tap handlers to sprites looked up by name. Each method walks
 * over all matches below the given parent, so duplicates are changed alike and a name without a
 * match does nothing. `componentsNamed` narrows the matches to those with the component needed.
 */
#include "scenes/MenuClass.h"

#include "core/RecordAccount.h"
#include "sprites/ObjectText.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObject.h"

namespace {

bool glows(FONT::FontType fontType) {
    return fontType == FONT::FontType::GLOW_BLACK || fontType == FONT::FontType::GLOW_WHITE;
}

}  // namespace

void MenuClass::SetText(Ref<Object> objParent, std::string_view objName, std::string_view str) {
    // The same string serves both languages, so a plain text takes the path of a localized one,
    // including its hiding of matches that can't show it.
    SetText(objParent, objName, StringLocalized{.en = std::string(str), .ru = std::string(str)});
}

void MenuClass::SetText(Ref<Object> objParent, std::string_view objName,
                        const std::optional<StringLocalized>& strLoc) {
    for (const Ref<Object>& match : findWithNameDeepSet(objParent, objName)) {
        const Ref<ObjectText> text = match->get<ObjectText>();
        // A match is hidden when either the text component or the text is missing, so no old
        // wording stays visible.
        match->setActive(text && strLoc);
        if (!text || !strLoc) continue;
        text->setText(*strLoc);
        text->redraw();
    }
}

void MenuClass::SetText(Ref<Object> objParent, std::string_view objName, std::string_view str,
                        FONT::FontType fontType) {
    // Unlike the localized overload, this one leaves the visibility of the matches alone.
    for (const Ref<ObjectText>& text : componentsNamed<ObjectText>(objParent, objName)) {
        text->setTextAll(str);
        if (!glows(text->fontType)) text->setFontType(fontType);
        text->redraw();
    }
}

void MenuClass::SetPicture(Ref<Object> objParent, std::string_view objName, std::string_view picName) {
    for (const auto& sprite : componentsNamed<SpriteTextureMap2D>(objParent, objName)) {
        sprite->setPictureName(picName);
    }
}

void MenuClass::SetPrice(Ref<Object> objParent, std::string_view objName, const Money& money) {
    const bool real = money.real > 0;
    // A price with 0 real and 50 in-game gives "coin-ingame.png" and "50"; with 3 real and 50
    // in-game, the result is "coin-real.png" and "3".
    const int amount = real ? money.real : money.ingame;
    for (const Ref<Object>& price : findWithNameDeepSet(objParent, objName)) {
        SetPicture(price, "coin", real ? "coin-real.png" : "coin-ingame.png");
        // For an amount of 0 the coin is still set, but the text stays as it was.
        if (amount > 0) SetText(price, "txt", std::to_string(amount));
    }
}

std::vector<Ref<Object>> MenuClass::setButton(std::string_view buttonName,
                                              const std::function<void()>& action) {
    for (const Ref<TouchObject>& button : componentsNamed<TouchObject>(object(), buttonName)) {
        button->onTapActionExtern = action;
    }
    // The result also holds matches without a touch component, which received no action.
    return findWithNameDeepSet(buttonName);
}

std::vector<Ref<Object>> MenuClass::setButton(std::string_view buttonName, std::string_view message) {
    for (const Ref<TouchObject>& button : componentsNamed<TouchObject>(object(), buttonName)) {
        button->onTapMessage = message;
    }
    return findWithNameDeepSet(buttonName);
}
