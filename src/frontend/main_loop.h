#pragma once
// The window's loop: events, one Scene::Step with the real time that passed, draw, present,
// then sleep what is left of the frame at the scene's target rate.
#include <optional>

namespace engine {
class Scene;
}

namespace frontend {

class Window;
class Renderer;

struct LoopOptions {
    std::optional<int> frames;  // stop after this many frames
    // Step every frame by exactly 1 / target rate and never sleep: a fixed number of frames then
    // always shows the same moment, whatever the machine's speed (screenshots).
    bool fixedFrameTime = false;
};

// Returns the number of frames run; stops when the window closes, the scene quits or the
// frames are done.
int RunMainLoop(engine::Scene& scene, Window& window, Renderer& renderer,
                const LoopOptions& options);

}  // namespace frontend
