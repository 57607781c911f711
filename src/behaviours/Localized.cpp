#include "behaviours/Localized.h"

#include "core/PUBLIC.h"
#include "platform/render/Renderer.h"
#include "sprites/SpriteTextureMap2D.h"

void ObjectLocalized::onStart() {
    language = PUBLIC::language();
    const Ref<SpriteTextureMap2D> sprite = object().get<SpriteTextureMap2D>();
    if (!require(sprite, "SpriteTextureMap2D")) return;
    basePicName = sprite->getPictureName();
    updateSprite();
}

void ObjectLocalized::onFrame() {
    if (language == PUBLIC::language()) return;
    const Ref<Renderer> renderer = object().get<Renderer>();
    if (!renderer || !renderer->enabled()) return;
    language = PUBLIC::language();
    updateSprite();
}

void ObjectLocalized::updateSprite() {
    const Ref<SpriteTextureMap2D> sprite = object().get<SpriteTextureMap2D>();
    if (!sprite || basePicName.empty()) return;
    const std::string picName =
        basePicName.substr(0, basePicName.find('.')) + PUBLIC::getLocalSuffix() + ".png";
    Log::debug("ObjectLocolized.updateSprite, picName={} lang={}", picName, formatText(language));
    sprite->setPictureName(picName);
}

void ObjectLocalizedComplex::onFrame() {
    if (language != PUBLIC::language()) updateObject();
}

void ObjectLocalizedComplex::updateObject() {
    language = PUBLIC::language();
    for (const Ref<Object>& child : GetChilds()) {
        if (child) child->setActive(contains(child->name, getSuffix(language)));
    }
}

void ObjectInfo::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("type", type);
    fields.add("txt_rus", txt_rus);
    fields.add("txt_eng", txt_eng);
    fields.add("audio_rus", audio_rus);
    fields.add("audio_eng", audio_eng);
}

const std::string& ObjectInfo::getText() const {
    return PUBLIC::language() == Language::Russian ? txt_rus : txt_eng;
}

const Asset<AudioClip>& ObjectInfo::getAudio() const {
    return PUBLIC::language() == Language::Russian ? audio_rus : audio_eng;
}

StringLocalized ObjectInfo::getTextLocalized() const {
    StringLocalized text;
    text.ru = txt_rus;
    text.en = txt_eng;
    return text;
}
