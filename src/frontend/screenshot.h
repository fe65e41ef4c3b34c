#pragma once
// Saves the last drawn frame as a PNG: the letterboxed canvas, pixel for pixel what the window
// shows inside its bars.
#include <string>

namespace frontend {

class Renderer;

// False with `error` set when there is no frame or the file cannot be written.
bool SaveScreenshot(const Renderer& renderer, const std::string& path, std::string& error);

}  // namespace frontend
