#include "core/TextLocalized.h"

#include "core/PUBLIC.h"
#include "core/RecordLocalization.h"
#include "platform/ui/Text.h"

void TextLocalized::onFrame() {
    if (!text) text = object().get<Text>();
    if (!text || (text->text == str && language == PUBLIC::language())) return;
    language = PUBLIC::language();
    if (text->text != str) key = text->text;
    str = RecordLocalization::textOf(key);
    text->text = str;
}
