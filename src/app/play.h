#pragma once
// The game in its window: opened, played a picture at a time, closed. The desktop loops over
// it in Play; the browser calls Step once per animation frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/board/board_uplink.h"
#include "app/board/outbox.h"
#include "app/board/socket_http.h"
#include "app/command_line.h"
#include "app/play_session.h"
#include "app/replay/watch.h"
#include "app/replay/watcher.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/preference_store.h"
#include "engine/store/store_mirror.h"
#include "frontend/main_loop.h"
#include "frontend/renderer.h"
#include "frontend/sdl_audio_device.h"
#include "frontend/sdl_clipboard.h"
#include "frontend/window.h"

namespace engine {
class SqliteStore;
}

namespace app {

class ScriptedPresses;

// What the platform adds: the browser keeps the store's files in its own storage.
struct PlayPlatform {
    engine::StoreMirror* storeMirror = nullptr;
};

class PlayWindow {
public:
    // The banner over every screen while progress is not saved.
    static constexpr std::string_view kNotSavedBanner = "PROGRESS IS NOT SAVED THIS SESSION";

    // Null when the game cannot start; `exitCode` then says how it ends, and `err` or the log
    // says why in one line.
    static std::unique_ptr<PlayWindow> Open(const Options& options,
                                            const std::filesystem::path& dataDir, std::ostream& err,
                                            PlayPlatform platform, int& exitCode);
    PlayWindow(const PlayWindow&) = delete;
    PlayWindow& operator=(const PlayWindow&) = delete;
    ~PlayWindow();

    // One picture of the game or of the watch the end-of-run menu asked for; false once the
    // game is over.
    bool Step();
    void WaitForNextPicture() const;
    // Banks a run that is over, keeps the run being recorded, the window's place and the
    // screenshot; gives the exit code.
    int Close();

    // What is drawn over the game: a race's ghost and its line, and while progress is not saved,
    // kNotSavedBanner in that line's place.
    const frontend::Renderer::Overlay* Overlay();

    engine::Scene& Scene() { return *loaded_.scene; }
    engine::PreferenceStore& Store() { return *store_; }
    engine::Log& GetLog() { return log_; }

private:
    PlayWindow(const Options& options, const std::filesystem::path& dataDir);
    // The store, the scene, its session and the loop, once the window is open.
    void Start(PlayModes modes, PlayPlatform platform);
    std::filesystem::path WindowFile() const;
    bool SavesProgress() const;

    Options options_;
    std::filesystem::path dataDir_;
    engine::Log log_;
    std::unique_ptr<engine::DataDirLock> lock_;
    std::unique_ptr<frontend::Window> window_;
    bool remembersWindow_ = false;
    std::unique_ptr<engine::PreferenceStore> store_;
    engine::SqliteStore* sqliteStore_ = nullptr;  // store_, when it is the durable one
    std::unique_ptr<frontend::SdlAudioDevice> audio_;
    engine::SystemWallClock clock_;
    frontend::SdlClipboard clipboard_;
    // The leaderboard (--leaderboard URL): how runs are sent, and the runs waiting to be sent.
    // Before the scene, which reports its runs to it.
    std::unique_ptr<board::SocketHttpTransport> transport_;
    std::unique_ptr<board::Outbox> outbox_;
    std::unique_ptr<board::BoardUplink> leaderboard_;
    content::LoadedScene loaded_;
    std::unique_ptr<PlaySession> session_;
    std::unique_ptr<ScriptedPresses> script_;
    std::unique_ptr<frontend::Renderer> renderer_;
    std::unique_ptr<frontend::MainLoop> loop_;
    std::unique_ptr<replay::Watcher> watcher_;
    std::unique_ptr<replay::WatchLoop> watchLoop_;
    frontend::Renderer::Overlay notSaved_;
};

// Opens the window and runs the game on the store in `dataDir` until it is closed; returns the
// exit code. `err` gets the one line that refuses a bad run code or ghost file.
int Play(const Options& options, const std::filesystem::path& dataDir, std::ostream& err);

}  // namespace app
