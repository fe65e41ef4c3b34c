/*
 * Passes the text to SDL's blocking error dialog, without a parent window.
 */
#include "frontend/message_box.h"

#include <SDL.h>

namespace frontend {

void ShowErrorMessage(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Downspire", text.c_str(), nullptr);
}

}  // namespace frontend
