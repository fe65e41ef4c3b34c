/*
 * Reads the canvas texture back from SDL, writes it as a PNG and loads the file again to check it.
 * The canvas is borrowed from the Renderer, which keeps ownership, and the render target is put
 * back before the file is written.
 */
#include "frontend/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/renderer.h"

namespace frontend {

bool SaveScreenshot(const Renderer& renderer, const std::string& path, std::string& error) {
    SDL_Texture* canvas = renderer.CanvasTexture();
    int width = 0;
    int height = 0;
    // The canvas is null before the first Draw, and also after a Draw that could not create it.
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
    // SDL reads pixels from the current render target, so the canvas has to be the target during
    // the read.
    SDL_SetRenderTarget(sdl, canvas);
    // Rows in the surface can be padded, so its own pitch is passed: 101 pixels take 303 bytes in
    // a row of 304.
    const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                           surface->pitch) == 0;
    SDL_SetRenderTarget(sdl, previous);
    bool saved = read && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = read ? "cannot write " + path + ": " + IMG_GetError() : SDL_GetError();
    // A full disk can cut the file short after the encoder has reported success.
    if (saved) {
        SDL_Surface* back = IMG_Load(path.c_str());
        saved = back && back->w == width && back->h == height;
        if (back) SDL_FreeSurface(back);
        if (!saved) error = "cannot write " + path + ": the written file does not read back whole";
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace frontend
