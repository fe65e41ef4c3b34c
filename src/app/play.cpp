#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/ui_system.h"
#include "frontend/main_loop.h"
#include "frontend/message_box.h"
#include "frontend/renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_audio_device.h"
#include "frontend/window.h"
#include "frontend/window_state.h"

namespace app {

namespace {

// Only the program's entry reads the clock: the game gets the seed and never looks itself.
uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Taps the buttons of --press when the game time reaches theirs, as a player's finger would;
// a tap that cannot land is logged and skipped.
class ScriptedPresses : public engine::Component {
public:
    std::vector<Press> presses;

    void FrameTick(float) override {
        engine::Scene& scene = GetScene();
        while (next_ < presses.size() && scene.Time() >= presses[next_].seconds) {
            const Press& press = presses[next_++];
            engine::SceneObject* button = scene.Find(press.name);
            if (!button || !scene.UI().Tap(*button)) {
                scene.GetLog().Error("cannot press '" + press.name + "'");
            }
        }
    }

private:
    size_t next_ = 0;
};

}  // namespace

int Play(const Options& options, const std::filesystem::path& dataDir) {
    engine::Log log;
    if (!options.logPath.empty() && !log.OpenFile(options.logPath)) return kExitFailure;

    const engine::DataDirLock lock(dataDir);
    if (lock.GetState() == engine::DataDirLock::State::HeldByAnother) {
        const std::string message =
            "another copy of Downspire is already running on the saved "
            "progress in '" +
            dataDir.string() + "'";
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
        {.remembered = remembersWindow ? frontend::LoadWindowState(windowFile) : std::nullopt},
        error);
    if (!window) {
        log.Error(error +
                  "; run the game on a virtual display with `xvfb-run -a downspire ...`, "
                  "or use a command that needs no window (see `downspire --help`)");
        return kExitFailure;
    }

    std::unique_ptr<engine::PreferenceStore> store = engine::OpenSqliteStore(dataDir, log);
    // The store has already said why progress will not be kept this time.
    if (!store) store = std::make_unique<engine::MemoryStore>();
    const auto audio = frontend::SdlAudioDevice::Open(log);

    const uint64_t seed = options.seed.value_or(ClockSeed());
    log.Info("seed " + std::to_string(seed));
    const engine::SystemWallClock clock;
    content::LoadedScene loaded =
        content::BuildScene({.services = {&log, store.get(), audio.get(), &clock},
                             .seed = seed,
                             .adsFail = options.adsFail,
                             .debugMenu = options.debugMenu});

    if (!options.presses.empty()) {
        auto& script = loaded.scene->CreateObject("Scripted Presses").Add<ScriptedPresses>();
        script.presses = options.presses;
        std::stable_sort(script.presses.begin(), script.presses.end(),
                         [](const Press& a, const Press& b) { return a.seconds < b.seconds; });
    }

    frontend::Renderer renderer(*window, log);
    frontend::LoopOptions loop{.frames = options.frames, .fixedFrameTime = false};
    if (!options.screenshotPath.empty()) {
        loop.frames = options.frames.value_or(kDefaultScreenshotFrames);
        loop.fixedFrameTime = true;
    }
    frontend::RunMainLoop(*loaded.scene, *window, renderer, loop);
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
