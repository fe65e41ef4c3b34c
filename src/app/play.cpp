#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "app/board/board_identity.h"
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

}  // namespace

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

std::unique_ptr<PlayWindow> PlayWindow::Open(const Options& options,
                                             const std::filesystem::path& dataDir,
                                             std::ostream& err, PlayPlatform platform,
                                             int& exitCode) {
    exitCode = kExitFailure;
    frontend::HeldQuitSignals quitSignals;
    // Outside input is refused before a window opens, in one line.
    PlayModes modes{.dataDir = dataDir};
    if (!options.runCode.empty()) {
        game::RunCodeReadResult read = game::DecodeRunCode(options.runCode, DOWNSPIRE_VERSION);
        if (!read.code) {
            err << "downspire: --run-code: " << read.error << "\n";
            exitCode = kExitUsage;
            return nullptr;
        }
        modes.runCode = read.code;
    }
    if (!options.ghostPath.empty()) {
        std::string why;
        modes.ghost = replay::LoadReplayFile(options.ghostPath, why);
        if (modes.ghost && modes.ghost->gameVersion != DOWNSPIRE_VERSION) {
            why = options.ghostPath + " was recorded by downspire " + modes.ghost->gameVersion +
                  "; this is " DOWNSPIRE_VERSION;
            modes.ghost.reset();
        }
        if (!modes.ghost) {
            err << "downspire: --ghost: " << why << "\n";
            exitCode = kExitUsage;
            return nullptr;
        }
    }

    if (!options.leaderboardUrl.empty() && !board::ParseHttpUrl(options.leaderboardUrl)) {
        err << "downspire: --leaderboard: '" << options.leaderboardUrl
            << "' is not an http:// URL (for https, put a TLS proxy on this machine)\n";
        exitCode = kExitUsage;
        return nullptr;
    }

    std::unique_ptr<PlayWindow> game(new PlayWindow(options, dataDir));
    engine::Log& log = game->log_;
    if (!options.logPath.empty() && !log.OpenFile(options.logPath)) return nullptr;

    // Without a data directory nothing is saved, and there is nothing two copies could spoil.
    game->lock_ = std::make_unique<engine::DataDirLock>(dataDir);
    if (const std::string message = game->lock_->Refusal(dataDir);
        !dataDir.empty() && !message.empty()) {
        log.Error(message);
        // A player who started the game twice by a double click sees why nothing opened; a
        // scripted start (--frames, --screenshot) must not wait for a click.
        if (!options.frames && options.screenshotPath.empty()) frontend::ShowErrorMessage(message);
        return nullptr;
    }

    // Screenshots are taken in the default window, whatever the player did with theirs.
    game->remembersWindow_ = options.screenshotPath.empty() && !dataDir.empty();
    std::string error;
    game->window_ = frontend::Window::Open(
        {.remembered =
             game->remembersWindow_ ? frontend::LoadWindowState(game->WindowFile()) : std::nullopt,
         .renderer = options.renderer},
        error);
    if (!game->window_) {
        log.Error(error +
                  "; run the game on a virtual display with `xvfb-run -a downspire ...`, "
                  "or use a command that needs no window (see `downspire --help`)");
        return nullptr;
    }
    // SDL is up and turns them into its quit event.
    quitSignals.Release();
    log.Info(game->window_->RendererNote());
    game->Start(std::move(modes), platform);
    exitCode = kExitOk;
    return game;
}

PlayWindow::PlayWindow(const Options& options, const std::filesystem::path& dataDir)
    : options_(options), dataDir_(dataDir) {}

PlayWindow::~PlayWindow() = default;

std::filesystem::path PlayWindow::WindowFile() const {
    return dataDir_ / frontend::kWindowStateFile;
}

void PlayWindow::Start(PlayModes modes, PlayPlatform platform) {
    engine::Log& log = log_;
    std::unique_ptr<engine::SqliteStore> durable =
        engine::OpenSqliteStore(dataDir_, log, platform.storeMirror);
    sqliteStore_ = durable.get();
    store_ = std::move(durable);
    // The store has already said why progress will not be kept this time.
    if (!store_) store_ = std::make_unique<engine::MemoryStore>();
    audio_ = frontend::SdlAudioDevice::Open(log);

    const uint64_t seed = options_.seed.value_or(ClockSeed());
    log.Info("seed " + std::to_string(seed));
    // The player's name and id are in the store before the scene: a run's replay holds the
    // store as the run began.
    if (options_.leaderboardName) {
        log.Info("the boards show you as '" +
                 board::SetDisplayName(*store_, *options_.leaderboardName) + "'");
    }
    if (!options_.leaderboardUrl.empty() && !dataDir_.empty()) {
        std::random_device device;
        const uint64_t random = (uint64_t{device()} << 32) ^ device();
        transport_ = std::make_unique<board::SocketHttpTransport>();
        outbox_ = std::make_unique<board::Outbox>(dataDir_ / board::kOutboxFolder, log);
        leaderboard_ = std::make_unique<board::BoardUplink>(
            *transport_, clock_, *outbox_, options_.leaderboardUrl,
            board::Identity{board::EnsurePlayerId(*store_, random),
                            board::StoredDisplayName(*store_)},
            log);
        log.Info("the leaderboard is " + options_.leaderboardUrl);
    }
    loaded_ =
        content::BuildScene({.services = {&log, store_.get(), audio_.get(), &clock_, &clipboard_},
                             .seed = seed,
                             .adsFail = options_.adsFail,
                             .simulatedPayments = options_.simulatedPayments,
                             .debugMenu = options_.debugMenu,
                             .board = leaderboard_.get()});

    engine::Scene& scene = *loaded_.scene;
    if (modes.runCode) log.Info("playing the tower of run code " + options_.runCode);
    modes.mirror = platform.storeMirror;
    modes.leaderboard = leaderboard_.get();
    session_ = std::make_unique<PlaySession>(scene, std::move(modes), log);
    script_ = std::make_unique<ScriptedPresses>(options_.presses);
    notSaved_.banner = kNotSavedBanner;

    renderer_ = std::make_unique<frontend::Renderer>(*window_, log);
    frontend::LoopOptions loop{.frames = options_.frames, .fixedFrameTime = false};
    loop.afterFrame = [this] {
        session_->AfterFrame();
        script_->AfterFrame(*loaded_.scene);
        // The watch plays from the next picture on, in place of the game's.
        if (!watcher_) watcher_ = session_->TakeWatch();
    };
    loop.overlay = [this] { return Overlay(); };
    if (!options_.screenshotPath.empty()) {
        loop.frames = options_.frames.value_or(kDefaultScreenshotFrames);
        loop.fixedFrameTime = true;
    }
    loop_ = std::make_unique<frontend::MainLoop>(scene, *window_, *renderer_, std::move(loop));
}

bool PlayWindow::SavesProgress() const { return sqliteStore_ && sqliteStore_->SavesProgress(); }

const frontend::Renderer::Overlay* PlayWindow::Overlay() {
    const frontend::Renderer::Overlay* race = session_->Overlay();
    if (SavesProgress()) return race;
    // The race's ghost still runs beside the hero under the banner.
    if (race) notSaved_.ghost = race->ghost;
    return &notSaved_;
}

bool PlayWindow::Step() {
    if (watcher_ && !watchLoop_) {
        watchLoop_ = std::make_unique<replay::WatchLoop>(*watcher_, *window_, *renderer_);
    }
    if (watchLoop_) {
        if (watchLoop_->Step()) return true;
        // Closing the window while watching closes the game.
        if (watchLoop_->Closed()) loaded_.scene->Quit();
        watchLoop_.reset();
        watcher_.reset();
    }
    return loop_->Step();
}

void PlayWindow::WaitForNextPicture() const {
    if (watchLoop_) {
        watchLoop_->WaitForNextPicture();
    } else {
        loop_->WaitForNextPicture();
    }
}

int PlayWindow::Close() {
    session_->Close();
    if (remembersWindow_ && !frontend::SaveWindowState(WindowFile(), window_->State())) {
        log_.Info("the window's place is not kept: " + WindowFile().string() +
                  " cannot be written");
    }
    std::string error;
    if (!options_.screenshotPath.empty() &&
        !frontend::SaveScreenshot(*renderer_, options_.screenshotPath, error)) {
        log_.Error("cannot save the screenshot: " + error);
        return kExitFailure;
    }
    return kExitOk;
}

int Play(const Options& options, const std::filesystem::path& dataDir, std::ostream& err) {
    int exitCode = kExitOk;
    const std::unique_ptr<PlayWindow> game = PlayWindow::Open(options, dataDir, err, {}, exitCode);
    if (!game) return exitCode;
    while (game->Step()) game->WaitForNextPicture();
    return game->Close();
}

}  // namespace app
