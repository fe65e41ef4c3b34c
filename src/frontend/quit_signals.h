#pragma once
// SIGINT and SIGTERM end the game through its normal way out (the store closed, the window's
// place written, exit 0) once SDL has made them its quit event. Before SDL is up (while the
// game asks OpenGL in a child process and opens the display) they would kill it outright, so
// they are held until then and arrive the moment SDL can take them.
namespace frontend {

class HeldQuitSignals {
public:
    HeldQuitSignals();
    HeldQuitSignals(const HeldQuitSignals&) = delete;
    HeldQuitSignals& operator=(const HeldQuitSignals&) = delete;
    ~HeldQuitSignals();

    // Lets held and later signals through; call once SDL's video and events are up.
    void Release();

private:
    bool held_ = false;
};

}  // namespace frontend
