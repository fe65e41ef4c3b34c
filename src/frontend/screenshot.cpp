#include "frontend/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "engine/core/file_writes.h"
#include "frontend/renderer.h"

namespace frontend {

namespace {

// Through a new temporary renamed over `path` when it reads back whole: a full disk can cut the
// file short after the encoder has reported success.
bool WritePng(SDL_Surface* surface, const std::string& path, int width, int height,
              std::string& error) {
    std::optional<engine::TemporaryFile> temporary = engine::TemporaryFile::Beside(path, error);
    if (!temporary) return false;
    const int fd = dup(temporary->Descriptor());
    std::FILE* stream = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!stream) {
        if (fd >= 0) close(fd);
        error = "cannot write " + path;
        return false;
    }
    // The stream is closed by the call, written or not.
    if (IMG_SavePNG_RW(surface, SDL_RWFromFP(stream, SDL_TRUE), 1) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* back = IMG_Load(temporary->Path().c_str());
    const bool whole = back && back->w == width && back->h == height;
    if (back) SDL_FreeSurface(back);
    if (!whole) {
        error = "cannot write " + path + ": the written file does not read back whole";
        return false;
    }
    return temporary->Commit(error);
}

}  // namespace

bool SaveScreenshot(const Renderer& renderer, const std::string& path, std::string& error) {
    SDL_Texture* canvas = renderer.CanvasTexture();
    int width = 0;
    int height = 0;
    if (!canvas || SDL_QueryTexture(canvas, nullptr, nullptr, &width, &height) != 0) {
        error = "no frame was drawn";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* sdl = renderer.Sdl();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, canvas);
    const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                           surface->pitch) == 0;
    SDL_SetRenderTarget(sdl, previous);
    const bool saved = read && WritePng(surface, path, width, height, error);
    if (!read) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace frontend
