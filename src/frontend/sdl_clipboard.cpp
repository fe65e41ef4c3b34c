/*
 * Copies clipboard text into a std::string and frees SDL's buffer; a null result reads as empty
 * text.
 */
#include "frontend/sdl_clipboard.h"

#include <SDL.h>

namespace frontend {

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string copy = text;
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace frontend
