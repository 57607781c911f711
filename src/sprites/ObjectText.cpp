/*
 * Draws a text through `FONT`, either as one block or word by word through the wrapper. Setters
 * change the stored values, and `redraw` replaces the letters with new ones made from them. The
 * language of the last drawing is remembered, so that a frame can notice a change.
 * `ObjectTextMaterial` swaps the font by overriding the two hooks that make letters and measure
 * gaps.
 */
#include "sprites/ObjectText.h"

#include "core/PUBLIC.h"
#include "core/StringLocalized.h"
#include "platform/render/Material.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/WrappedText.h"

void ObjectText::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("fontType", fontType);
    fields.add("align", align);
    fields.add("valign", valign);
    fields.add("text", text);
    fields.add("textRus", textRus);
    fields.add("size", size);
    fields.add("width", width);
}

void ObjectText::onFrame() {
    if (language != PUBLIC::language()) redraw();
}

void ObjectText::drawAfresh() {
    for (const Ref<Object>& child : object().children()) Delete(child);
    redraw();
}

void ObjectText::redraw() {
    // The old block's rotation is read before it is deleted, so that a turned text stays turned
    // when its letters are replaced.
    const Quat rotation = textObject ? textObject->rotation() : NO_ROTATION;
    Delete(textObject);

    language = PUBLIC::language();
    // Every language other than Russian shows `text`.
    const std::string& shown = language == Language::Russian ? textRus : text;
    if (width > 0) {
        textObject =
            setWrappedText(shown, width, getSpaceSize(size), [this](std::string_view word) -> Object& {
                // The hook is virtual, so wrapped words use the subclass's font as well. `align`
                // and `valign` play no part here, as the wrapper places the words.
                return getText(size, fontType, FONT::Align::CENTER, FONT::VAlign::TOP, word);
            });
    } else {
        textObject = getText(size, fontType, align, valign, shown);
    }
    textObject->setParentKeepingLocal(object());
    textObject->setRotation(rotation);
    // New letters do not know the layer of this object, so it is handed down to the whole tree
    // after they are attached.
    object().forTree([layer = object().layer](Object& each) { each.layer = layer; });
}

void ObjectText::init(int newSize, FONT::FontType newFontType, FONT::Align newAlign,
                      const StringLocalized& newText) {
    size = newSize;
    fontType = newFontType;
    align = newAlign;
    // This must come before `redraw`, since setting the text does not draw it.
    setText(newText);
    redraw();
}

void ObjectText::init(int newSize, FONT::FontType newFontType, FONT::Align newAlign,
                      std::string_view newText) {
    const std::string both(newText);
    init(newSize, newFontType, newAlign, StringLocalized{.en = both, .ru = both});
}

void ObjectText::setText(const StringLocalized& strLoc) {
    setText(strLoc.en, strLoc.ru);
}

void ObjectText::setText(std::string_view english, std::string_view russian) {
    text = english;
    textRus = russian;
}

// The letters are remade only if Russian is showing. Otherwise the value waits for the redraw that
// a change of language brings.
void ObjectText::TextRus(const std::string& value) {
    if (PUBLIC::language() == Language::Russian) {
        change(textRus, value);
    } else {
        textRus = value;
    }
}

// The alpha is not stored, so letters made by a later redraw do not take it over. Only direct
// children of the text object are visited.
void ObjectText::setAlpha(float a) {
    for (Object* letter = textObject ? textObject->firstChild() : nullptr; letter;
         letter = letter->nextSibling()) {
        if (const Ref<SpriteTextureMap2D> sprite = letter->get<SpriteTextureMap2D>()) {
            sprite->setAlpha(a);
        } else {
            Log::debug("{} has no SpriteTextureMap2D", letter->name);
        }
    }
}

Object& ObjectText::getText(int size, FONT::FontType fontType, FONT::Align align, FONT::VAlign valign,
                            std::string_view text) {
    return FONT::getText(size, fontType, align, valign, text);
}

// The gaps must come from the same font and base size as the letters, so a subclass that overrides
// `getText` needs to override this too.
Vec2 ObjectText::getSpaceSize(int size) {
    return FONT::getSpaceSize(size);
}

void ObjectTextMaterial::describe(Fields& fields) {
    ObjectText::describe(fields);
    fields.add("fontMaterial", fontMaterial);
    fields.add("sizeBase", sizeBase);
}

bool ObjectTextMaterial::hasFont() const {
    return fontMaterial && fontMaterial->texture;
}

void ObjectTextMaterial::onStart() {
    require(hasFont(), "fontMaterial");
}

// The material's name picks the pictures and its texture's name the atlas that measures them. The
// font type is ignored.
Object& ObjectTextMaterial::getText(int size, FONT::FontType, FONT::Align align, FONT::VAlign valign,
                                    std::string_view text) {
    // `redraw` attaches whatever comes back, so without a font it still needs an object, if an
    // empty one.
    if (!hasFont()) return Object::create(FONT::TEXT_OBJECT);
    return FONT::getText(size, fontMaterial->name, fontMaterial->texture->name(), align, valign, sizeBase,
                         text);
}

Vec2 ObjectTextMaterial::getSpaceSize(int size) {
    return hasFont() ? FONT::getSpaceSize(size, fontMaterial->texture->name(), sizeBase) : Vec2(0);
}
