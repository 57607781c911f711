#pragma once

#include <memory>
#include <string>

/// The game's window, with an OpenGL ES 2.0 context, and the main loop. Make it before the engine, so that
/// the context outlives what is drawn with it.
class Window {
public:
    struct Setup {
        std::string title;
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };

    /// Throws `std::runtime_error` when there is no display, or nothing to draw with.
    explicit Window(const Setup& setup);
    ~Window();

    /// Tells the engine about the screen and the device, and lets it draw here.
    void attach();
    /// Runs frames until the engine quits, which closing the window, SIGINT and SIGTERM ask it to.
    void run();

private:
    struct Native;

    void measure();
    void present();

    std::unique_ptr<Native> native;
};
