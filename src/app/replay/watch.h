#pragma once
// Watching replays in the window: a whole replay (downspire replay FILE), or a stretch of one in
// the game's own window (the end-of-run menu's last ten seconds). While watching, Space pauses,
// 1, 2 and 4 set the speed, Right or '.' steps one physics tick when paused and Escape stops.
#include <cstdint>

#include "frontend/main_loop.h"
#include "game/replay/replay.h"

namespace engine {
class Log;
}

namespace frontend {
class Renderer;
class Window;
}  // namespace frontend

namespace app::replay {

class Watcher;

// Opens a window and plays the replay from its first frame; returns the exit code.
int WatchReplay(const game::Replay& replay);

// Plays the watch in the given window, a picture per Step, until it is done and the watcher
// stops it, or the player closed the window (or the game was told to end): Closed() tells which.
class WatchLoop {
public:
    WatchLoop(Watcher& watcher, frontend::Window& window, frontend::Renderer& renderer);

    bool Step() { return loop_.Step(); }
    void WaitForNextPicture() const { loop_.WaitForNextPicture(); }
    bool Closed() const { return closed_; }

private:
    frontend::LoopOptions Options(Watcher& watcher);

    bool closed_ = false;
    frontend::MainLoop loop_;
};

}  // namespace app::replay
