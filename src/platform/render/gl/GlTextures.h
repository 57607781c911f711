#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/render/DrawList.h"

/// The textures that are on the graphics device. Each is uploaded when it is first drawn, and goes when it
/// has not been drawn for a while, or when the first drawing of a scene, or the first after
/// `Content::unloadUnused`, doesn't show it.
class GlTextures final : public Tracked {
public:
    GlTextures();
    ~GlTextures() override;

    /// Call before drawing the list. It makes room first, so that two levels are never loaded together.
    void prepare(const DrawList& list);
    void bind(const DrawList::State& state);
    size_t bytes() const;

private:
    /// A cut-off surface shows faint pixels in full colour, so it needs a copy that is not premultiplied.
    enum class Alpha { Premultiplied, Straight };
    using Key = std::pair<const Texture*, Alpha>;

    struct Upload {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;
        uint64_t revision = 0;
        size_t bytes = 0;
        bool inUse = false;
        double lastUsed = 0;
    };

    Key keyOf(const DrawList::State& state) const;
    void send(const Texture& texture, Alpha alpha, Upload& upload) const;
    template <class Condition>
    void dropIf(Condition condition);

    std::map<Key, Upload> uploads;
    Asset<Texture> white = Texture::fromBitmap({1, 1, {255, 255, 255, 255}});
    bool mipmapsOfAnySize = false;
    std::string sceneName;  ///< at the last drawing
    bool sweepWanted = false;
};
