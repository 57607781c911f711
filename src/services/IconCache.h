#pragma once

#include <string_view>

#include "platform/content/Asset.h"

class Texture;

/// The icons of the other apps that can be had without the network, by their `icon_url`. All are squares of
/// `SIDE` pixels.
class IconCache {
public:
    static constexpr int SIDE = 128;

    /// Writes a PNG file into the data folder, and never outside it.
    static void keep(std::string_view icon_url, const Texture& icon);
    /// Null when none was kept, or its file is damaged.
    static Asset<Texture> kept(std::string_view icon_url);
};
