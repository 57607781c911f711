#pragma once

// Components that follow the language of the interface.

#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/ObjBase.h"
#include "core/StringLocalized.h"
#include "platform/audio/AudioClip.h"

/// Makes its object's atlas sprite show "board-ru.png" in place of "board.png" while the language is Russian.
/// A hidden picture changes when it is shown again.
class ObjectLocalized final : public ObjBase {
public:
    void updateSprite();

private:
    void onStart() override;
    void onFrame() override;

    Language language = Language::Unknown;
    std::string basePicName;
};

/// Keeps only those of its object's children active whose names contain the suffix of the language.
class ObjectLocalizedComplex final : public ObjBase {
public:
    static std::string_view getSuffix(Language lang) { return lang == Language::Russian ? "-ru" : "-en"; }
    void updateObject();

private:
    void onStart() override { updateObject(); }
    void onFrame() override;

    Language language = Language::Unknown;
};

/// Tells a game what kind of thing its object is, and what it is called.
class ObjectInfo final : public ObjBase {
public:
    /// The kind of thing. It hides `Component::type()`, which the engine calls only through the base class.
    std::string type;
    std::string txt_rus;
    std::string txt_eng;
    Asset<AudioClip> audio_rus;
    Asset<AudioClip> audio_eng;

    void describe(Fields& fields) override;

    // In the language of the interface
    const std::string& getText() const;
    const Asset<AudioClip>& getAudio() const;

    StringLocalized getTextLocalized() const;
};
