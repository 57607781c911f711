#pragma once

#include <memory>
#include <string>

#include "platform/content/Asset.h"
#include "platform/render/Coverage.h"

/// A picture that triangles are drawn with. One of the content, `textures/<name>.png`, knows only its name
/// and size: its pixels are read when it is first drawn. One made by code keeps its bitmap.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static Asset<Texture> load(std::string_view name);
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap);

    /// Empty for one made by code.
    const std::string& name() const { return contentName; }
    int width() const { return bitmap.width; }
    int height() const { return bitmap.height; }
    Vec2 size() const { return {width(), height()}; }

    /// The bitmap of a texture made by code, to be changed or replaced now. The next drawing shows it.
    Bitmap& edit();
    /// Grows with each `edit`.
    uint64_t revision() const { return edits; }
    /// Visits every row once, and never holds them all. A damaged file gives clear rows from the damage on,
    /// and an error in the log.
    void readRows(const RowVisitor& visit) const;
    /// A copy of the pixels.
    Bitmap readPixels() const;
    /// Known for a texture of the content, once its pixels have been read.
    const std::optional<Coverage>& coverage() const { return covered; }

private:
    std::string contentName;
    Bitmap bitmap;  ///< only the size, for a texture of the content
    uint64_t edits = 0;
    mutable std::optional<Coverage> covered;
};
