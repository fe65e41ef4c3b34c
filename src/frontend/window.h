#pragma once
// The game's one window and its renderer. The window is resizable; the canvas is letterboxed
// inside whatever size it has.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "frontend/letterbox.h"
#include "frontend/renderer_choice.h"
#include "frontend/window_state.h"

namespace frontend {

struct WindowOptions {
    // 0 x 0: 90% of the usable display height, at 9:16.
    int width = 0;
    int height = 0;
    // Where the player left the window last time; unused when it lies on no display now.
    std::optional<WindowState> remembered;
    RendererChoice renderer = RendererChoice::Auto;
};

class Window {
public:
    // Null when there is no display or no renderer; `error` then says why.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Sdl() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Which renderer draws and, when it was chosen for the system's OpenGL, why: for the log.
    const std::string& RendererNote() const { return rendererNote_; }
    // The canvas area in renderer pixels (what is drawn) and in window coordinates (where mouse
    // and touch events land); they differ on high-density displays.
    Letterbox OutputBox() const;
    Letterbox EventBox() const;
    void WindowSize(int& width, int& height) const;

    // F11 and Alt+Enter: fullscreen on the desktop's resolution, or back to the window.
    void ToggleFullscreen();
    // Follows moves and resizes, to remember the windowed place while fullscreen.
    void HandleEvent(const SDL_Event& event);
    // The windowed place and size, and whether it is fullscreen now.
    WindowState State() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, std::string rendererNote);
    void RememberWindowedPlace();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowState windowed_;
    std::string rendererNote_;
};

}  // namespace frontend
