#pragma once

#include <memory>

#include "platform/base/Event.h"
#include "platform/render/DrawList.h"

/// Turns draw lists into pixels.
class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;

    /// `viewport` is the part of the target that is the screen, in pixels from its bottom-left corner. The
    /// rest turns black.
    virtual void draw(const DrawList& list, Rect viewport) = 0;
    /// What was drawn last.
    virtual Bitmap readPixels(Rect viewport) = 0;
    /// The memory that textures take up.
    virtual size_t textureBytes() const = 0;
};

/// Draws the world, and then the canvases. Without a backend the engine's frame draws nothing.
class Graphics {
public:
    /// What a perspective camera sees behind everything; without one, its background colour.
    Asset<Material> sky;
    /// Raised after the world is in the list. What listeners add is in screen pixels.
    Event<DrawList&> onDrawOverlay;
    /// While this is set, it fills the list in place of the world and the overlays.
    std::function<void(DrawList&)> takeover;
    /// When false, only `draw` and `screenshot` draw.
    bool drawsEveryFrame = true;

    /// Draws with the OpenGL ES 2 context that is current. Call `detach` before that context is deleted.
    void attachToCurrentContext();
    /// Draws into memory, at whatever size the screen has; needs no display. Throws `std::runtime_error` when
    /// there is no OpenGL ES.
    void attachOffscreen();
    void detach() { backend.reset(); }
    bool attached() const { return backend != nullptr; }

    /// Lists the scene as it is now, and draws it if there is a backend.
    void draw();
    /// Draws, and reads the screen back. Without a backend it attaches off-screen, to draw on demand only.
    Bitmap screenshot();
    /// Of the last `draw`; they are counted without a backend too.
    int drawCalls() const { return static_cast<int>(list.batches().size()); }
    size_t textureBytes() const { return backend ? backend->textureBytes() : 0; }

    /// The engine's frame calls this.
    void step();

private:
    void listScene();
    Rect viewport() const;

    DrawList list;
    std::unique_ptr<GraphicsBackend> backend;
};

Graphics& graphics();
