#include "frontend/window.h"

#include <cstring>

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

bool VideoDriverIs(const char* name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, name) == 0;
}

bool InvisibleVideo() { return VideoDriverIs("offscreen") || VideoDriverIs("dummy"); }

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverAsked = asked && *asked;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a runtime directory Wayland cannot work, and trying it prints a complaint of its
    // own: a machine without any display would then say so in two lines instead of one.
    if (!driverAsked && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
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
    StartingSize(options, width, height);
    SDL_Window* window =
        SDL_CreateWindow("Downspire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The dummy driver only has the software renderer; asking for acceleration would fail there.
    SDL_Renderer* renderer = nullptr;
    if (!VideoDriverIs("dummy")) {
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
    return std::unique_ptr<Window>(new Window(window, renderer));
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
