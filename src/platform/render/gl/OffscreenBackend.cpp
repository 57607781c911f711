/*
 * Opens a GL ES 2 context on a hidden one-pixel window and draws into a framebuffer object, whose
 * storage is made anew when the size changes. The context member comes before the GL backend,
 * whose constructor already calls GL. The framebuffer stays bound from its creation, so drawing
 * and reading back both work on it without binding it again.
 */
#include "platform/render/gl/OffscreenBackend.h"

#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <stdexcept>

namespace {

[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("can't draw off-screen: ") + SDL_GetError());
}

/// The driver then stays until the program ends: it is slow to load, and leaks its globals when it is
/// unloaded.
void loadDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override beats a driver chosen by the environment. The reset below comes before the
    // check, so that a failure doesn't leave the hint set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) failToOpen();

    // SDL reads these attributes when it creates a window and its context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) failToOpen();
}

}  // namespace

OffscreenBackend::Context::Context()
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    loadDriver();
    window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window the context stays null too, so one check covers both.
    if (!context) failToOpen();
}

void OffscreenBackend::draw(const DrawList& list, Rect viewport) {
    if (const glm::ivec2 size = viewport.max(); size != targetSize) resize(size);
    gl.draw(list, viewport);
    // No window is swapped here, and without this the driver would put off the work that a frame costs.
    glFinish();
}

void OffscreenBackend::resize(glm::ivec2 size) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colors);
        glGenRenderbuffers(1, &depths);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(colors, GL_RGBA8_OES, GL_COLOR_ATTACHMENT0);
    attach(depths, GL_DEPTH_COMPONENT24_OES, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("can't draw off-screen at that size");
    }
    // Noted last, so that a size that failed is tried again by the next draw.
    targetSize = size;
}
