#pragma once
// What the system's OpenGL names its renderer (GL_RENDERER), asked in a child process: loading
// a software rasterizer into the game to ask would keep its threads and memory for good, even
// after the context is gone.
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// Empty when there is no OpenGL to ask (no display, a driver without OpenGL, no answer within
// the time) or on a system where the game does not ask.
std::optional<std::string> ProbeGlRenderer();

// Mesa's llvmpipe and softpipe, and the "Software Rasterizer" some drivers report.
bool IsSoftwareRasterizer(std::string_view glRenderer);

}  // namespace frontend
