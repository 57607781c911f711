/*
 * Opens an SDL window with an OpenGL ES 2.0 context and drives the engine's frames in it. `Native`
 * holds what the helpers open, in the order in which it has to be built and torn down. `attach`
 * comes before `run`, as it gives the engine its platform, language, screen size and GL context,
 * and measures the period that paces the frames. Then `run` loops: SDL's events pass through
 * `WindowEvents`, the engine runs one frame, and `present` shows it and sleeps off the rest of its
 * time.
 */
#include "platform/device/Window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Owned.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/device/WindowEvents.h"
#include "platform/render/Graphics.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int FRAME_RATE = 60;
constexpr int BACKGROUND_WAIT_MS = 100;
constexpr int DEPTH_BITS = 24;

using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using OwnedContext = Owned<void, SDL_GL_DeleteContext>;
using OwnedSensor = Owned<SDL_Sensor, SDL_SensorClose>;

// SDL keeps only its latest error, so this has to come right after the call that failed, before
// another one replaces the text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Device::Platform thisPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Device::Platform::Android;
    return name == "iOS" ? Device::Platform::iPhone : Device::Platform::Desktop;
}

/// Left to itself, SDL ends up with a driver that shows nothing. `SDL_VIDEODRIVER` still overrides this.
void allowOnlyRealDisplays() {
    // The hint has to be set before `SDL_Init`, which is where SDL picks its driver.
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    // Without that folder Wayland can't be reached, and its library prints a complaint of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

// `SDL_Quit` also shuts down the sensor subsystem that `openAccelerometer` starts, so that needs
// no guard of its own.
struct VideoSystem {
    VideoSystem() {
        allowOnlyRealDisplays();
        // The click that brings the window to the front counts as a press in the game too, instead
        // of being swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    }
    ~VideoSystem() { SDL_Quit(); }
};

// The GL attributes come first because SDL picks the window's pixel format from them when it
// creates the window.
OwnedWindow openWindow(const Window::Setup& setup) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This kind of fullscreen keeps the desktop's resolution, so the setup's width and height
    // don't decide the size there.
    if (setup.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          setup.width, setup.height, flags);
    if (!window) fail("the window can't be opened");
    return OwnedWindow(window);
}

OwnedContext makeContext(SDL_Window& window) {
    const SDL_GLContext context = SDL_GL_CreateContext(&window);
    if (!context) fail("the display has no OpenGL ES 2.0");
    return OwnedContext(context);
}

/// Null when there is none.
OwnedSensor openAccelerometer() {
    // A sensor subsystem that fails to start counts as having no sensors, and the game runs
    // without tilt.
    const int count = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0 ? SDL_NumSensors() : 0;
    for (int i = 0; i < count; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return OwnedSensor(SDL_SensorOpen(i));
    }
    return nullptr;
}

// The default covers plain landscape and also a display that can't tell its orientation.
Screen::Orientation orientationOf(int display) {
    switch (SDL_GetDisplayOrientation(display)) {
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Screen::Orientation::LandscapeRight;
        case SDL_ORIENTATION_PORTRAIT: return Screen::Orientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Screen::Orientation::PortraitUpsideDown;
        default: return Screen::Orientation::LandscapeLeft;
    }
}

/// The shortest that a frame may be. Some drivers accept vsync and then don't wait, so there is a limit with
/// it too: just above the display's rate, where it never holds back a driver that does wait.
Clock::duration framePeriod(SDL_Window& window) {
    // The mode starts as zeros, so when the query fails the rate stays 0 and the fixed frame rate
    // applies.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
    const bool synced = SDL_GL_GetSwapInterval() != 0 && mode.refresh_rate > 0;
    // A synced display of 60 Hz gives 1/61 s, about 16.4 ms, which is less than the 16.7 ms that
    // the display itself takes. Without vsync the period is 1/60 s.
    return Clock::duration(std::chrono::seconds(1)) / (synced ? mode.refresh_rate + 1 : FRAME_RATE);
}

/// A finger on a laptop's touchpad only steers the mouse.
bool isFromTouchpad(const SDL_Event& event) {
    // Only the landing is held back. The moves and the lift that follow still reach `Input`, which
    // ignores a finger that it never saw land.
    if (event.type != SDL_FINGERDOWN) return false;
    return SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

void openInSystem(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::warning("can't open {}: {}", address, SDL_GetError());
}

}  // namespace

// Members are built from the top down and destroyed from the bottom up: SDL starts before the
// window and stops after it, and the context goes before its window. Changing their order breaks
// this.
struct Window::Native {
    explicit Native(const Setup& setup) : window(openWindow(setup)), context(makeContext(*window)) {}

    VideoSystem system;
    OwnedWindow window;
    OwnedContext context;
    // Nothing reads this, but a sensor has to stay open for SDL to send its `SDL_SENSORUPDATE`
    // events.
    OwnedSensor accelerometer = openAccelerometer();
    WindowEvents events;
    Clock::duration period{};
    // Starts at the clock's epoch, long past, so the first `present` doesn't sleep.
    Clock::time_point frameDue;
};

Window::Window(const Setup& setup) : native(std::make_unique<Native>(setup)) {
    // This acts on the current context, which creating the context in `Native` has just set.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// Defined here because `unique_ptr` can only delete a complete `Native`, and the header merely
// declares it.
Window::~Window() = default;

void Window::attach() {
    device().platform = thisPlatform();
    device().addressOpener = openInSystem;
    // The list is one block that SDL allocates, with the preferred locale first. It may be null,
    // and an entry without a language marks its end, so both are checked.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language) device().language = locale->language;
    measure();
    graphics().attachToCurrentContext();
    Log::debug("the window is open, with a screen of {}x{}", screen().width, screen().height);
}

void Window::run() {
    for (Clock::time_point last = Clock::now(); !engine().isQuitting();) {
        // Given no event to fill, SDL leaves what it finds in the queue for the loop below. In the
        // background this wait paces the loop in place of `present`, and frames go on at least
        // about every 100 ms.
        if (engine().isInBackground()) SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MS);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Measuring comes before handling, so that positions are converted with the new sizes.
            if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT) measure();
            if (!isFromTouchpad(event)) native->events.handle(event);
        }
        if (engine().isQuitting()) return;

        const Clock::time_point start = Clock::now();
        // The exchange returns the previous start and stores the new one, so a frame's time runs
        // from start to start, with drawing and sleeping included. Starts at 1.000 and 1.016 s
        // give 0.016.
        engine().frame(Seconds(start - std::exchange(last, start)).count());
        if (!engine().isInBackground()) present();
    }
}

// Runs once in `attach` and again for each window or display event, since a window dragged to
// another display may get a new density and refresh rate.
void Window::measure() {
    SDL_Window* window = native->window.get();
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    native->events.resize(points, pixels);

    const int display = SDL_GetWindowDisplayIndex(window);
    // A dpi of 0 stands for unknown.
    if (SDL_GetDisplayDPI(display, nullptr, nullptr, &screen().dpi) != 0) screen().dpi = 0;
    if (device().isPhone()) screen().orientation = orientationOf(display);
    native->period = framePeriod(*window);
}

void Window::present() {
    SDL_GL_SwapWindow(native->window.get());
    if (device().screenMaySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
    // After a stall the rhythm begins anew, and doesn't rush to catch up.
    native->frameDue = std::max(native->frameDue + native->period, Clock::now() - native->period);
    // Say the period is 16 ms and the last frame was due at 100. At 105 the next is due at 116,
    // which leaves 11 ms to sleep. At 500, after a stall, it is due at 484, which has passed, so
    // there is no sleep.
    std::this_thread::sleep_until(native->frameDue);
}
