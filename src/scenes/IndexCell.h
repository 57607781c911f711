#pragma once

#include <functional>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

class Image;
class Text;
struct Picture;

/// A level of the story in the index: its picture, number and stars.
class IndexCell final : public Component {
public:
    Ref<Image> pic;
    Ref<Text> textIndex;
    std::vector<Ref<Image>> starsImages;
    Asset<Picture> spriteStarFull;
    Asset<Picture> spriteStarEmpty;

    std::function<void(int index)> onTap;

    void describe(Fields& fields) override;

    /// `position` is that of the level in the story, from 0.
    void Set(int position, Asset<Picture> picture);
    void Redraw();
    /// Makes the cell pulse.
    void Focus();
    void OnTap() const;

    /// -1 before `Set`.
    int getIndex() const { return index; }

private:
    int index = -1;
};
