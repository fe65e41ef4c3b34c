#pragma once
// Which of SDL's renderers draws the game.
//
// Auto: a GPU's renderer, unless the only OpenGL the system has is a software rasterizer (Mesa's
// llvmpipe on a machine or virtual display without a GPU). Drawing through OpenGL there costs
// the rasterizer's pool of threads and its own copies of every texture, about 33 MB more than
// SDL's software renderer and more processor time as well; the game's sized copies keep the
// software renderer's frames within a few milliseconds. A phone or a real GPU keeps the
// accelerated renderer.
namespace frontend {

enum class RendererChoice { Auto, Software, Gpu };

}  // namespace frontend
