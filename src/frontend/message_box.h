#pragma once
#include <string>

namespace frontend {

// Shows `text` in the system's dialog over the desktop and waits until the player closes it;
// returns at once when there is no display.
void ShowErrorMessage(const std::string& text);

}  // namespace frontend
