#pragma once

#include <string>

#include "core/ObjBase.h"

/// The program's first scene. On Android it waits for the store's expansion file, which holds the game's
/// content, and has it fetched if need be. Then, and elsewhere at once, it replaces itself with `nextScene`.
class GooglePlayPreload final : public ObjBase {
public:
    /// Shown while the file is looked for.
    Ref<Object> loadingSign;
    /// Shown once it has been asked for, or found.
    Ref<Object> readySign;
    std::string nextScene = "start";

    void describe(Fields& fields) override;

    void SetSigns(bool loaded);
    void preload();
    /// Looks for the file twice a second, until it is there.
    void loadLevel();

private:
    void onStart() override;

    void checkMainFile();
    void loadNextScene() const;

    std::string expPath;
    bool downloadStarted = false;
};
