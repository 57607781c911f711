#pragma once

#include <GLES2/gl2.h>

#include "platform/render/Graphics.h"
#include "platform/render/gl/GlTextures.h"

/// Draws into the bound framebuffer of the current OpenGL ES 2 context, which must outlive it.
class GlBackend final : public GraphicsBackend {
public:
    GlBackend();
    ~GlBackend() override;

    void draw(const DrawList& list, Rect viewport) override;
    Bitmap readPixels(Rect viewport) override;
    size_t textureBytes() const override { return textures.bytes(); }

private:
    void apply(const DrawList::State& state, Rect viewport);

    GlTextures textures;
    GLuint plainProgram = 0;
    GLuint cutoffProgram = 0;
};
