#pragma once

#include "platform/render/gl/GlBackend.h"

struct SDL_Window;

/// Draws into memory with a context of its own, which needs neither a display nor a graphics card.
class OffscreenBackend final : public GraphicsBackend {
public:
    void draw(const DrawList& list, Rect viewport) override;
    Bitmap readPixels(Rect viewport) override { return gl.readPixels(viewport); }
    size_t textureBytes() const override { return gl.textureBytes(); }

private:
    class Context {
    public:
        Context();

    private:
        std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
        std::unique_ptr<void, void (*)(void*)> context;
    };

    void resize(glm::ivec2 size);

    Context context;
    GlBackend gl;
    // These go with the context.
    GLuint framebuffer = 0, colors = 0, depths = 0;
    glm::ivec2 targetSize{0};
};
