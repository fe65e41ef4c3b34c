#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "app/board/board_identity.h"
#include "app/board/board_uplink.h"
#include "app/board/socket_http.h"
#include "app/play_session.h"
#include "app/replay/replay_library.h"
#include "app/replay/watch.h"
#include "app/replay/watcher.h"
#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/ui_system.h"
#include "frontend/main_loop.h"
#include "frontend/message_box.h"
#include "frontend/quit_signals.h"
#include "frontend/renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_audio_device.h"
#include "frontend/sdl_clipboard.h"
#include "frontend/window.h"
#include "frontend/window_state.h"
#include "game/replay/run_code.h"

namespace app {

namespace {

// Only the program's entry reads the clock: the game gets the seed and never looks itself.
uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Taps the buttons of --press when the game time reaches theirs, as a player's finger would (on
// the next frame's pointers); a tap that cannot land is logged and skipped. It lives outside
// the scene, so that a run it plays is recorded and verified as one played by hand.
class ScriptedPresses {
public:
    explicit ScriptedPresses(std::vector<Press> presses) : presses_(std::move(presses)) {
        std::stable_sort(presses_.begin(), presses_.end(),
                         [](const Press& a, const Press& b) { return a.seconds < b.seconds; });
    }

    void AfterFrame(engine::Scene& scene) {
        while (next_ < presses_.size() && scene.Time() >= presses_[next_].seconds) {
            const Press& press = presses_[next_++];
            if (engine::SceneObject* button = scene.Find(press.name)) {
                scene.UI().QueueTap(*button);
            } else {
                scene.GetLog().Error("cannot press '" + press.name + "'");
            }
        }
    }

private:
    std::vector<Press> presses_;
    size_t next_ = 0;
};

}  // namespace

int Play(const Options& options, const std::filesystem::path& dataDir, std::ostream& err) {
    frontend::HeldQuitSignals quitSignals;
    // Outside input is refused before a window opens, in one line.
    std::optional<game::RunCode> code;
    if (!options.runCode.empty()) {
        game::RunCodeReadResult read = game::DecodeRunCode(options.runCode, DOWNSPIRE_VERSION);
        if (!read.code) {
            err << "downspire: --run-code: " << read.error << "\n";
            return kExitUsage;
        }
        code = read.code;
    }
    std::optional<game::Replay> ghost;
    if (!options.ghostPath.empty()) {
        std::string why;
        ghost = replay::LoadReplayFile(options.ghostPath, why);
        if (ghost && ghost->gameVersion != DOWNSPIRE_VERSION) {
            why = options.ghostPath + " was recorded by downspire " + ghost->gameVersion +
                  "; this is " DOWNSPIRE_VERSION;
            ghost.reset();
        }
        if (!ghost) {
            err << "downspire: --ghost: " << why << "\n";
            return kExitUsage;
        }
    }

    if (!options.leaderboardUrl.empty() && !board::ParseHttpUrl(options.leaderboardUrl)) {
        err << "downspire: --leaderboard: '" << options.leaderboardUrl
            << "' is not an http:// URL (for https, put a TLS proxy on this machine)\n";
        return kExitUsage;
    }

    engine::Log log;
    if (!options.logPath.empty() && !log.OpenFile(options.logPath)) return kExitFailure;

    // Without a data directory nothing is saved, and there is nothing two copies could spoil.
    const engine::DataDirLock lock(dataDir);
    if (const std::string message = lock.Refusal(dataDir); !dataDir.empty() && !message.empty()) {
        log.Error(message);
        // A player who started the game twice by a double click sees why nothing opened; a
        // scripted start (--frames, --screenshot) must not wait for a click.
        if (!options.frames && options.screenshotPath.empty()) frontend::ShowErrorMessage(message);
        return kExitFailure;
    }

    // Screenshots are taken in the default window, whatever the player did with theirs.
    const bool remembersWindow = options.screenshotPath.empty() && !dataDir.empty();
    const std::filesystem::path windowFile = dataDir / frontend::kWindowStateFile;
    std::string error;
    const auto window = frontend::Window::Open(
        {.remembered = remembersWindow ? frontend::LoadWindowState(windowFile) : std::nullopt,
         .renderer = options.renderer},
        error);
    if (!window) {
        log.Error(error +
                  "; run the game on a virtual display with `xvfb-run -a downspire ...`, "
                  "or use a command that needs no window (see `downspire --help`)");
        return kExitFailure;
    }
    // SDL is up and turns them into its quit event.
    quitSignals.Release();
    log.Info(window->RendererNote());

    std::unique_ptr<engine::PreferenceStore> store = engine::OpenSqliteStore(dataDir, log);
    // The store has already said why progress will not be kept this time.
    if (!store) store = std::make_unique<engine::MemoryStore>();
    const auto audio = frontend::SdlAudioDevice::Open(log);

    const uint64_t seed = options.seed.value_or(ClockSeed());
    log.Info("seed " + std::to_string(seed));
    const engine::SystemWallClock clock;
    // The player's name and id are in the store before the scene: a run's replay holds the
    // store as the run began.
    if (options.leaderboardName) {
        log.Info("the boards show you as '" +
                 board::SetDisplayName(*store, *options.leaderboardName) + "'");
    }
    std::unique_ptr<board::SocketHttpTransport> transport;
    std::unique_ptr<board::Outbox> outbox;
    std::unique_ptr<board::BoardUplink> leaderboard;
    if (!options.leaderboardUrl.empty() && !dataDir.empty()) {
        std::random_device device;
        const uint64_t random = (uint64_t{device()} << 32) ^ device();
        transport = std::make_unique<board::SocketHttpTransport>();
        outbox = std::make_unique<board::Outbox>(dataDir / board::kOutboxFolder, log);
        leaderboard = std::make_unique<board::BoardUplink>(
            *transport, clock, *outbox, options.leaderboardUrl,
            board::Identity{board::EnsurePlayerId(*store, random),
                            board::StoredDisplayName(*store)},
            log);
        log.Info("the leaderboard is " + options.leaderboardUrl);
    }
    frontend::SdlClipboard clipboard;
    content::LoadedScene loaded =
        content::BuildScene({.services = {&log, store.get(), audio.get(), &clock, &clipboard},
                             .seed = seed,
                             .adsFail = options.adsFail,
                             .simulatedPayments = options.simulatedPayments,
                             .debugMenu = options.debugMenu,
                             .board = leaderboard.get()});

    engine::Scene& scene = *loaded.scene;
    if (code) log.Info("playing the tower of run code " + options.runCode);
    PlaySession session(scene,
                        {.ghost = std::move(ghost),
                         .runCode = code,
                         .dataDir = dataDir,
                         .leaderboard = leaderboard.get()},
                        log);
    ScriptedPresses script(options.presses);

    frontend::Renderer renderer(*window, log);
    frontend::LoopOptions loop{.frames = options.frames, .fixedFrameTime = false};
    loop.afterFrame = [&] {
        session.AfterFrame();
        script.AfterFrame(scene);
        const std::unique_ptr<replay::Watcher> watch = session.TakeWatch();
        // Closing the window while watching closes the game.
        if (watch && !replay::WatchInWindow(*watch, *window, renderer)) scene.Quit();
    };
    loop.overlay = [&] { return session.Overlay(); };
    if (!options.screenshotPath.empty()) {
        loop.frames = options.frames.value_or(kDefaultScreenshotFrames);
        loop.fixedFrameTime = true;
    }
    frontend::RunMainLoop(scene, *window, renderer, loop);
    session.Close();
    if (remembersWindow && !frontend::SaveWindowState(windowFile, window->State())) {
        log.Info("the window's place is not kept: " + windowFile.string() + " cannot be written");
    }
    if (!options.screenshotPath.empty() &&
        !frontend::SaveScreenshot(renderer, options.screenshotPath, error)) {
        log.Error("cannot save the screenshot: " + error);
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace app
