#pragma once

#include <functional>
#include <string_view>

#include "platform/content/Asset.h"
#include "platform/render/PictureDecoder.h"

class Texture;

/// The icons of the other apps that can be had without the network, by their `icon_url`. All are squares of
/// `SIDE` pixels.
class IconCache {
public:
    static constexpr int SIDE = 128;
    /// An icon is stretched to a square, so a downloaded one needs no more than this.
    static constexpr PictureFit FIT{.largest = {SIDE, SIDE}, .keepAspect = false};

    /// Writes a PNG file into the data folder, and never outside it. Gives the icon as it was kept.
    static Asset<Texture> keep(std::string_view icon_url, const Texture& icon);
    /// Calls `callback` with the kept icon, or null when none was kept or its file is damaged. A file of an
    /// icon's size is read within this call; a larger one off the frame, and then the answer comes in a later
    /// frame, unless `owner` is gone.
    static void read(const Tracked& owner, std::string_view icon_url,
                     const std::function<void(Asset<Texture>)>& callback);
};
