#pragma once

#include "core/Language.h"
#include "core/ObjBase.h"

struct StringLocalized;

/// A developer's tool: placed in a scene, it appends the story's Russian texts to "text-tasks-ru.txt" in the
/// data folder.
class TMP_ExportLevels final : public ObjBase {
private:
    void onStart() override;

    static std::string getTexts(Language language);
    static std::string getStr(const StringLocalized& str, Language language);
    static void saveText(std::string_view fileName, std::string_view text);
};
