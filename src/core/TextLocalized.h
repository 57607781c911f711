#pragma once

#include <string>

#include "core/Language.h"
#include "platform/scene/Component.h"

class Text;

/// Keeps the canvas text of its object in the current language. Whatever else is written into that text, by
/// the scene or by code, is taken as a key of `RecordLocalization`.
class TextLocalized final : public Component {
private:
    void onFrame() override;

    std::string key;
    std::string str;  ///< what this wrote last
    Ref<Text> text;
    Language language = Language::Unknown;
};
