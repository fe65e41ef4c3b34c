#include "frontend/window.h"

#include <cstring>

#include "frontend/gl_probe.h"

namespace frontend {

namespace {

void StartingSize(const WindowOptions& options, int& width, int& height) {
    if (options.width > 0 && options.height > 0) {
        width = options.width;
        height = options.height;
        return;
    }
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 1000};
    height = usable.h * 9 / 10;
    width = height * 9 / 16;
    if (width > usable.w) {
        width = usable.w * 9 / 10;
        height = width * 16 / 9;
    }
}

// The remembered window when its middle is on one of today's displays.
bool OnSomeDisplay(const WindowState& state) {
    const SDL_Point middle{state.x + state.width / 2, state.y + state.height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

bool VideoDriverIs(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, name) == 0;
}

bool InvisibleVideo() { return VideoDriverIs("offscreen") || VideoDriverIs("dummy"); }

// Whether to draw with SDL's software renderer, and why (empty when it is not chosen).
std::string SoftwareReason(RendererChoice choice, const char* videoDriver) {
    if (choice == RendererChoice::Software) return "asked for";
    if (choice == RendererChoice::Gpu) return {};
    // A renderer asked for through SDL's own variable is SDL's business; the invisible drivers
    // have no OpenGL to ask.
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderDriver && *renderDriver) return {};
    if (videoDriver &&
        (std::strcmp(videoDriver, "dummy") == 0 || std::strcmp(videoDriver, "offscreen") == 0)) {
        return {};
    }
    const std::optional<std::string> gl = ProbeGlRenderer();
    if (!gl || !IsSoftwareRasterizer(*gl)) return {};
    return "the only OpenGL here is the software rasterizer " + *gl;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverAsked = asked && *asked;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a runtime directory Wayland cannot work, and trying it prints a complaint of its
    // own: a machine without any display would then say so in two lines instead of one.
    if (!driverAsked && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // Asked before SDL opens the display: the question is put in a child process.
    const std::string software =
        SoftwareReason(options.renderer, SDL_GetHint(SDL_HINT_VIDEODRIVER));
    // SDL would otherwise put the software renderer's frames through an OpenGL texture, which
    // loads the very rasterizer the choice avoids.
    if (!software.empty()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("there is no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL settles on its invisible offscreen driver: a window nobody sees is
    // only what was wanted when the driver was asked for by name.
    if (!driverAsked && InvisibleVideo()) {
        error = std::string("there is no display (SDL found only its ") +
                SDL_GetCurrentVideoDriver() + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    StartingSize(options, width, height);
    if (options.remembered && OnSomeDisplay(*options.remembered)) {
        x = options.remembered->x;
        y = options.remembered->y;
        width = options.remembered->width;
        height = options.remembered->height;
        if (options.remembered->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Downspire", x, y, width, height, flags);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!software.empty()) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else if (!VideoDriverIs("dummy")) {
        // The dummy driver only has the software renderer; asking for acceleration fails there.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = std::string("cannot create a renderer (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::string note =
        std::string("drawing with SDL's ") + (info.name ? info.name : "?") + " renderer";
    if (!software.empty()) note += " (" + software + ")";
    return std::unique_ptr<Window>(new Window(window, renderer, std::move(note)));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, std::string rendererNote)
    : window_(window), renderer_(renderer), rendererNote_(std::move(rendererNote)) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void Window::RememberWindowedPlace() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
    if (event.window.event == SDL_WINDOWEVENT_MOVED ||
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        RememberWindowedPlace();
    }
}

void Window::ToggleFullscreen() {
    const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (!fullscreen) RememberWindowedPlace();
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowState Window::State() const {
    WindowState state = windowed_;
    state.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    return state;
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox Window::OutputBox() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FitCanvas(w, h);
}

Letterbox Window::EventBox() const {
    int w = 0;
    int h = 0;
    WindowSize(w, h);
    return FitCanvas(w, h);
}

void Window::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace frontend
