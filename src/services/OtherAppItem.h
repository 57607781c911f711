/*
 * Declares a list row that shows one app and passes its id on when tapped.
 */
#pragma once

#include <functional>
#include <string>

#include "core/ObjBase.h"
#include "services/RecordApps.h"

class Image;
class RawImage;
class Text;
class Texture;

/// A row of the other-apps screen.
class OtherAppItem final : public ObjBase {
public:
    Ref<RawImage> icon;
    Ref<Text> textTitle;
    Ref<Text> textAbout;
    Ref<Image> bg;
    Color bgEvenColor;
    Color bgNoevenColor{0, 0, 0, 0};

    std::function<void(const std::string& app_id)> onTap;

    void describe(Fields& fields) override;

    void Set(const RecordAppsData& appData, Asset<Texture> iconTexture, int index);
    void OnTap() const;

private:
    // Set stores a copy here, so the caller's list may change or go before the row is tapped.
    RecordAppsData appData;
};
