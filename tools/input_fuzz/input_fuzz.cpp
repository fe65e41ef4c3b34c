#include "input_fuzz/input_fuzz.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/play_session.h"
#include "app/replay/replay_library.h"
#include "app/replay/watcher.h"
#include "content/game_scene.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/clipboard.h"
#include "engine/core/log.h"
#include "engine/headless/headless_runner.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "game/replay/run_code.h"

namespace input_fuzz {

namespace {

namespace fs = std::filesystem;
using app::replay::Watcher;

constexpr double kFrameTime = 1.0 / 60.0;
// Short waits and holds: most of what the game does happens in the frames around an input, and
// a million actions must stay within an hour under the sanitizers.
constexpr int kMaxWaitFrames = 40;
constexpr int kMaxHoldFrames = 20;
// A tap goes to a button that can be used now this often out of 100, else to any button.
constexpr int kUsableTapPercent = 80;
constexpr int kFingers = 3;
// Out of 100 starts: a race against the best run kept so far (once there is one), and a start on
// a run code's tower, as `--ghost` and `--run-code` make them; the rest are plain.
constexpr int kGhostStartPercent = 30;
constexpr int kCodeStartPercent = 20;
// A watcher's key is Escape one time in this many (each of the others as often): most watches
// then run to their END, where the crash of a ghost race once was, before they are stopped.
constexpr int kStopOneIn = 24;

enum class Action { TapButton, Pointer, Key, HoldKey, Wait, LoseFocus, Clipboard, View, Restart };

// How often each action is drawn: mostly taps and keys, which reach the most code per frame. A
// new start comes by count instead.
constexpr std::array<std::pair<Action, int>, 8> kWeights = {{
    {Action::TapButton, 40},
    {Action::Pointer, 15},
    {Action::Key, 20},
    {Action::HoldKey, 8},
    {Action::Wait, 12},
    {Action::LoseFocus, 3},
    {Action::Clipboard, 3},
    {Action::View, 1},
}};

// Relies on the key values running from 0 up to Count without gaps, since each index is cast
// straight to a key.
constexpr std::array<engine::Key, static_cast<size_t>(engine::Key::Count)> AllKeys() {
    std::array<engine::Key, static_cast<size_t>(engine::Key::Count)> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<engine::Key>(i);
    return keys;
}

constexpr std::array kGoOnControls = {Watcher::Control::Pause, Watcher::Control::Speed1,
                                      Watcher::Control::Speed2, Watcher::Control::Speed4,
                                      Watcher::Control::Step};

// Walks the tree depth first, parents before children, inactive objects included. It keeps handles
// rather than pointers because later play may destroy a button.
void CollectButtons(engine::SceneObject& object, std::vector<engine::ObjectHandle>& buttons) {
    if (object.Get<engine::UIButton>() != nullptr) buttons.push_back(engine::HandleTo(&object));
    for (const auto& child : object.Children()) CollectButtons(*child, buttons);
}

// The button component is read without a null check, which holds for handles from CollectButtons:
// it takes only objects that have one. The object itself may be gone, so that is tested first.
bool Usable(const engine::ObjectHandle& button) {
    const engine::SceneObject* object = button.Get();
    return object != nullptr && object->ActiveInHierarchy() &&
           object->Get<engine::UIButton>()->interactable;
}

// The data dir of one fuzzing session, as a player's disk: kept runs pile up in its replays/.
class DataDir {
public:
    DataDir() {
        std::string pattern = (fs::temp_directory_path() / "downspire-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    ~DataDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

    std::vector<fs::path> KeptRuns() const {
        std::vector<fs::path> runs;
        std::error_code ec;
        for (fs::directory_iterator it(path_ / app::replay::kReplayFolder, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == ".replay") runs.push_back(it->path());
        }
        std::sort(runs.begin(), runs.end());
        return runs;
    }

private:
    fs::path path_;
};

// One start of the game: its scene, the session it plays through and, while one is open, the
// watch that has the window. Going, it closes as the window does.
class Game {
public:
    Game(engine::Log& log, engine::PreferenceStore& store, engine::Clipboard& clipboard,
         uint64_t seed, app::PlayModes modes)
        : loaded_(content::BuildScene({.services = {&log, &store, &audio_, nullptr, &clipboard},
                                       .seed = seed,
                                       .debugMenu = true})),
          session_(*loaded_.scene, std::move(modes), log),
          frames_(*loaded_.scene, kFrameTime) {
        for (const auto& root : loaded_.scene->Roots()) CollectButtons(*root, buttons_);
        frames_.SetAfterFrame([this] {
            session_.AfterFrame();
            watch_ = session_.TakeWatch();
            if (watch_) ++lastSecondsOpened;
            return !watch_;
        });
        frames_.RunFrames(1);
    }
    ~Game() { session_.Close(); }

    engine::Scene& Scene() { return *loaded_.scene; }
    const std::vector<engine::ObjectHandle>& Buttons() const { return buttons_; }
    Watcher* Watch() { return watch_.get(); }
    void OpenViewer(const game::Replay& replay, engine::Log& log) {
        watch_ = std::make_unique<Watcher>(replay, 0, replay.end.frames, log);
    }
    // Frames of the game, or pictures of the open watch; a watch ends at its stop.
    void Frames(int n) {
        if (!watch_) {
            frames_.RunFrames(n);
            return;
        }
        for (int i = 0; i < n; ++i) {
            if (!watch_->PlayPicture()) {
                watch_.reset();
                return;
            }
        }
    }

    int64_t lastSecondsOpened = 0;

private:
    engine::NullAudioDevice audio_;
    content::LoadedScene loaded_;
    app::PlaySession session_;
    engine::HeadlessRunner frames_;
    std::unique_ptr<Watcher> watch_;
    // Every button of the scene as built; the handles go empty for those destroyed since.
    std::vector<engine::ObjectHandle> buttons_;
};

// Lays the weights end to end and finds where the roll lands. They sum to 98, so the roll is 0 to
// 97; a roll of 50 passes TapButton, leaving 10, which is below 15 and gives Pointer.
Action Draw(std::mt19937_64& random) {
    int total = 0;
    for (const auto& [action, weight] : kWeights) total += weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const auto& [action, weight] : kWeights) {
        if (roll < weight) return action;
        roll -= weight;
    }
    // Not reached while the weights are positive, as the roll is below their sum; the function
    // still needs a return here.
    return Action::Wait;
}

}  // namespace

Result Run(const Settings& settings) {
    Result result;
    std::mt19937_64 random(settings.seed);
    engine::Log log;
    log.SetEchoToStderr(false);
    // Outlive every start, as the file and the folder on disk would.
    engine::MemoryStore memoryStore;
    engine::MemoryClipboard clipboard;
    const DataDir dataDir;
    std::unique_ptr<engine::SqliteStore> fileStore;
    std::unique_ptr<Game> game;
    const auto storeLost = [&](const std::string& what) {
        ++result.errorLines;
        if (result.firstError.empty()) result.firstError = what;
    };
    // The game goes before its store, as at a real close; the file is then opened again and
    // compared with what the game held.
    const auto openStore = [&]() -> engine::PreferenceStore& {
        if (!settings.realStore) return memoryStore;
        using Values = std::map<std::string, int>;
        std::optional<Values> held;
        if (fileStore) {
            const auto entries = fileStore->Entries();
            held.emplace(entries.begin(), entries.end());
        }
        fileStore.reset();
        fileStore = engine::OpenSqliteStore(dataDir.Path(), log);
        ++result.storeOpens;
        if (!fileStore) {
            storeLost("start " + std::to_string(result.starts) + ": the store did not open");
            return memoryStore;
        }
        const auto entries = fileStore->Entries();
        const Values read(entries.begin(), entries.end());
        if (held && read != *held) {
            // The first key, in either, whose value the file did not keep.
            const auto differs = [](const Values& a, const Values& b) {
                return std::find_if(a.begin(), a.end(), [&b](const auto& entry) {
                    const auto it = b.find(entry.first);
                    return it == b.end() || it->second != entry.second;
                });
            };
            const auto lost = differs(*held, read);
            const std::string key = lost != held->end() ? lost->first : differs(read, *held)->first;
            const auto got = read.find(key);
            storeLost("start " + std::to_string(result.starts) + ": \"" + key + "\" was " +
                      (held->contains(key) ? std::to_string(held->at(key)) : "absent") +
                      ", the file gave " +
                      (got == read.end() ? std::string("nothing") : std::to_string(got->second)));
        }
        return *fileStore;
    };
    const auto pick = [&](int64_t count) {
        return std::uniform_int_distribution<int64_t>(0, count - 1)(random);
    };
    const auto randomCode = [&] {
        game::RunCode code{.seed = static_cast<uint32_t>(random()),
                           .character = 1 + static_cast<int>(pick(6)),
                           .badges = {}};
        for (int& badge : code.badges) badge = static_cast<int>(pick(13));
        return code;
    };
    const auto start = [&] {
        if (game) result.lastSeconds += game->lastSecondsOpened;
        game.reset();
        app::PlayModes modes{.dataDir = dataDir.Path()};
        const int64_t roll = pick(100);
        std::string why;
        if (roll < kGhostStartPercent) {
            modes.ghost = app::replay::LoadReplayFile(
                dataDir.Path() / app::replay::kReplayFolder / app::replay::kBestReplay, why);
            if (modes.ghost) ++result.ghostStarts;
        } else if (roll < kGhostStartPercent + kCodeStartPercent) {
            modes.runCode = randomCode();
            ++result.codeStarts;
        }
        engine::PreferenceStore& store = openStore();
        game = std::make_unique<Game>(log, store, clipboard, random(), std::move(modes));
        ++result.starts;
    };
    start();
    constexpr auto keys = AllKeys();
    const auto frame = [&](int n) {
        game->Frames(n);
        result.frames += n;
        // A scene that asks to quit (the quit button) is closed and the game started again.
        if (game->Scene().QuitRequested()) start();
    };
    uint64_t seenLines = 0;
    for (int64_t i = 0; i < settings.actions; ++i) {
        const Action action = (i + 1) % std::max<int64_t>(settings.actionsPerStart, 1) == 0
                                  ? Action::Restart
                                  : Draw(random);
        engine::Input& input = game->Scene().GetInput();
        Watcher* watch = game->Watch();
        std::string what;
        const auto say = [&](std::string text) {
            what = (watch ? "watching: " : "") + std::move(text);
            if (settings.trace) settings.trace(i, what);
        };
        switch (action) {
            case Action::TapButton: {
                std::vector<engine::ObjectHandle> choice;
                if (pick(100) < kUsableTapPercent) {
                    std::copy_if(game->Buttons().begin(), game->Buttons().end(),
                                 std::back_inserter(choice), Usable);
                }
                if (choice.empty()) choice = game->Buttons();
                engine::SceneObject* button =
                    choice[static_cast<size_t>(pick(static_cast<int64_t>(choice.size())))].Get();
                const std::string name = button ? button->Name() : std::string("(destroyed)");
                say("tap " + name);
                // The window gives a watch no taps.
                if (!watch && button != nullptr && game->Scene().UI().Tap(*button)) {
                    ++result.landedTaps;
                    if (name == "RestartButton" || name == "EndGameMenuRestartButton") {
                        ++result.runsStarted;
                    }
                }
                frame(1);
                break;
            }
            case Action::Pointer: {
                const engine::Vec2 at{
                    std::uniform_real_distribution<float>(0.0f, engine::Canvas::kWidth)(random),
                    std::uniform_real_distribution<float>(0.0f, engine::Canvas::kHeight)(random)};
                const int id = static_cast<int>(pick(kFingers + 1));
                const bool down = pick(2) == 0;
                say(std::string(down ? "press" : "release") + " pointer " + std::to_string(id) +
                    " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
                if (!watch && down) input.PointerDown(at, id);
                if (!watch && !down) input.PointerUp(at, id);
                frame(1);
                break;
            }
            case Action::Key:
            case Action::HoldKey: {
                const engine::Key key = keys[static_cast<size_t>(pick(keys.size()))];
                const Watcher::Control control =
                    pick(kStopOneIn) == 0
                        ? Watcher::Control::Stop
                        : kGoOnControls[static_cast<size_t>(pick(kGoOnControls.size()))];
                const int held =
                    action == Action::Key ? 1 : 1 + static_cast<int>(pick(kMaxHoldFrames));
                say((watch ? "control " + std::to_string(static_cast<int>(control))
                           : "key " + std::to_string(static_cast<int>(key))) +
                    " for " + std::to_string(held) + " frames");
                if (watch) {
                    watch->Press(control);
                    frame(held);
                    break;
                }
                input.PressKey(key);
                frame(held);
                game->Scene().GetInput().ReleaseKey(key);
                break;
            }
            case Action::Wait: {
                const int n = 1 + static_cast<int>(pick(kMaxWaitFrames));
                say("wait " + std::to_string(n) + " frames");
                frame(n);
                break;
            }
            case Action::LoseFocus:
                say("lose focus");
                if (!watch) input.SignalFocusLost();
                frame(1);
                break;
            case Action::Clipboard: {
                // A code of this version, one of another, a mangled one, or none.
                const int64_t kind = pick(4);
                std::string text;
                if (kind == 0) text = game::EncodeRunCode(randomCode(), DOWNSPIRE_VERSION);
                if (kind == 1) text = game::EncodeRunCode(randomCode(), "0.0.0-other");
                if (kind == 2) {
                    text = game::EncodeRunCode(randomCode(), DOWNSPIRE_VERSION);
                    text[static_cast<size_t>(pick(static_cast<int64_t>(text.size())))] =
                        static_cast<char>(32 + pick(95));
                }
                say("clipboard \"" + text + "\"");
                clipboard.SetText(text);
                frame(1);
                break;
            }
            case Action::View: {
                // The replay viewer on a kept run, as `downspire replay FILE` opens it.
                const std::vector<fs::path> runs = dataDir.KeptRuns();
                say(runs.empty() ? std::string("view: nothing kept") : "view a kept run");
                std::string why;
                const std::optional<game::Replay> kept =
                    runs.empty()
                        ? std::nullopt
                        : app::replay::LoadReplayFile(
                              runs[static_cast<size_t>(pick(static_cast<int64_t>(runs.size())))],
                              why);
                if (!watch && kept) {
                    game->OpenViewer(*kept, log);
                    ++result.viewerWatches;
                }
                frame(1);
                break;
            }
            case Action::Restart:
                say("start again");
                start();
                break;
        }
        ++result.actions;
        const std::vector<std::string>& lines = log.Lines();
        // The log keeps a bounded tail; look only at the lines this action wrote.
        const size_t fresh =
            static_cast<size_t>(std::min<uint64_t>(log.LinesWritten() - seenLines, lines.size()));
        for (size_t k = lines.size() - fresh; k < lines.size(); ++k) {
            if (lines[k].rfind("error: ", 0) == 0) {
                if (result.firstError.empty()) {
                    result.firstError =
                        "action " + std::to_string(i) + " (" + what + "): " + lines[k];
                }
                ++result.errorLines;
            }
        }
        seenLines = log.LinesWritten();
    }
    result.lastSeconds += game->lastSecondsOpened;
    return result;
}

}  // namespace input_fuzz
