#pragma once

// Labels of a canvas.

#include <string>

#include "platform/content/Fields.h"

class Image;
struct Picture;
class Text;

/// Shows "3 / 8" beside an icon.
class DisplayCount final : public Component {
public:
    /// The kind of thing that it counts.
    std::string typeId = "default";
    Ref<Image> icon;
    Ref<Text> textCount;
    /// If there is one, it takes the text's place when the count is full.
    Ref<Object> signOk;

    void describe(Fields& fields) override;

    /// A maximum of 0 or less keeps the one before.
    void Set(int newCount, int newCountMax);
    void SetIcon(Asset<Picture> sprite);

private:
    void redraw();

    int count = -1;
    int countMax = -1;
};

/// Shows the game's version.
class DisplayVersion final : public Component {
public:
    Ref<Text> textVersion;

    void describe(Fields& fields) override;

private:
    void onStart() override;
};
