#pragma once
// Watching replays in the window: a whole replay (downspire replay FILE), or a stretch of one in
// the game's own window (the end-of-run menu's last ten seconds). While watching, Space pauses,
// 1, 2 and 4 set the speed, Right or '.' steps one physics tick when paused and Escape stops.
#include <cstdint>

#include "game/replay/replay.h"

namespace engine {
class Log;
}

namespace frontend {
class Renderer;
class Window;
}  // namespace frontend

namespace app::replay {

// Opens a window and plays the replay from its first frame; returns the exit code.
int WatchReplay(const game::Replay& replay);

// Plays frames [fromFrame, toFrame] of the replay in the given window (the frames before are
// stepped without drawing) and returns when they are done or the watcher stops.
void WatchStretch(const game::Replay& replay, uint32_t fromFrame, uint32_t toFrame,
                  frontend::Window& window, frontend::Renderer& renderer, engine::Log& log);

}  // namespace app::replay
