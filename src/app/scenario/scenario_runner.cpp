#include "app/scenario/scenario_runner.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "app/play_session.h"
#include "app/replay/replay_library.h"
#include "app/replay/watcher.h"
#include "app/scenario/scenario_checks.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/wall_clock.h"
#include "engine/headless/headless_runner.h"
#include "engine/store/memory_store.h"
#include "game/replay/run_code.h"

namespace app::scenario {

namespace {

using replay::Watcher;

// The watcher's keys of the window that a script's keys stand for.
std::optional<Watcher::Control> ControlOfKey(engine::Key key) {
    switch (key) {
        case engine::Key::Space:
            return Watcher::Control::Pause;
        case engine::Key::RightArrow:
            return Watcher::Control::Step;
        case engine::Key::Escape:
            return Watcher::Control::Stop;
        default:
            return std::nullopt;
    }
}

// One run of the game as one process would have it; the members go in reverse order, so the
// sound device outlasts the scene that plays on it.
struct Session {
    Session(engine::Log& log, engine::PreferenceStore& store, const engine::WallClock& clock,
            uint64_t seed, bool adsFail, bool simulatedPayments, const RunSettings& settings,
            PlayModes modes)
        : loaded(settings.build({.services = {&log, &store, &audio, &clock},
                                 .seed = seed,
                                 .adsFail = adsFail,
                                 .simulatedPayments = simulatedPayments,
                                 .debugMenu = settings.debugMenu})),
          frames(*loaded.scene, kFrameTime) {
        // A small scene of a test's own has no runs to play beside.
        if (loaded.scene->Find("RunRecorder")) {
            play = std::make_unique<PlaySession>(*loaded.scene, std::move(modes), log);
            frames.SetAfterFrame([this] {
                play->AfterFrame();
                watch = play->TakeWatch();
                return !watch;
            });
        }
        frames.RunFrames(1);
    }

    engine::Scene& Scene() { return *loaded.scene; }
    // Frames of the game, or the pictures of the open watch until it stops.
    void Frames(int n) {
        if (!watch) {
            frames.RunFrames(n);
            return;
        }
        for (int i = 0; i < n && watch; ++i) {
            if (!watch->PlayPicture()) watch.reset();
        }
    }

    engine::NullAudioDevice audio;
    content::LoadedScene loaded;
    std::unique_ptr<PlaySession> play;
    engine::HeadlessRunner frames;
    std::unique_ptr<Watcher> watch;
};

class Player {
public:
    Player(engine::Log& log, const RunSettings& settings)
        : log_(log),
          settings_(settings),
          adsFail_(settings.adsFail),
          simulatedPayments_(settings.simulatedPayments),
          store_(settings.store ? *settings.store : ownStore_) {}

    // The failure text of one command, or nothing.
    std::string Play(const Command& c) {
        switch (c.op) {
            case Op::Seed:
                seed_ = c.seed;
                break;
            case Op::Store:
                store_.SetInt(c.name, c.value);
                break;
            case Op::AdsFail:
                adsFail_ = true;
                break;
            case Op::PaymentsSimulated:
                simulatedPayments_ = true;
                break;
            case Op::Clock:
                clock_.Set(c.unixSeconds);
                break;
            case Op::Ghost:
                return LoadGhost(c.text);
            case Op::RunCode: {
                game::RunCodeReadResult read = game::DecodeRunCode(c.text, DOWNSPIRE_VERSION);
                if (!read.code) return "code " + c.text + ": " + read.error;
                runCode_ = read.code;
                break;
            }
            case Op::ExpectLog:
                return CheckLog(log_, c.text, c.value);
            case Op::ExpectStore:
                return CheckStore(store_, c.name, c.value);
            case Op::ExpectStoreAbsent:
                return CheckStore(store_, c.name, std::nullopt);
            case Op::Start:
            case Op::Restart:
                session_.reset();
                session_ = std::make_unique<Session>(
                    log_, store_, clock_, settings_.seed.value_or(seed_), adsFail_,
                    simulatedPayments_, settings_,
                    PlayModes{.ghost = std::exchange(ghost_, std::nullopt),
                              .runCode = std::exchange(runCode_, std::nullopt),
                              .dataDir = settings_.dataDir});
                break;
            case Op::Wait:
            case Op::Key:
            case Op::Tap:
            case Op::ExpectText:
            case Op::ExpectActive:
            case Op::ExpectInactive:
            case Op::ExpectNear:
            case Op::ExpectAbsent:
            case Op::ExpectStat:
            case Op::Place:
            case Op::View:
                return session_ ? PlayOnScene(c, *session_) : "the scene is not started";
        }
        return {};
    }

private:
    std::filesystem::path ScriptFile(const std::string& name) const {
        const std::filesystem::path file(name);
        return file.is_relative() ? settings_.scriptDir / file : file;
    }

    std::string LoadGhost(const std::string& name) {
        std::string why;
        ghost_ = replay::LoadReplayFile(ScriptFile(name), why);
        if (ghost_ && ghost_->gameVersion != DOWNSPIRE_VERSION) {
            why = name + " was recorded by downspire " + ghost_->gameVersion;
            ghost_.reset();
        }
        return ghost_ ? std::string() : "ghost " + why;
    }

    std::string PlayOnScene(const Command& c, Session& session) {
        engine::Input& input = session.Scene().GetInput();
        switch (c.op) {
            case Op::Wait:
                session.Frames(static_cast<int>(std::ceil(c.seconds / kFrameTime - 1e-9)));
                break;
            case Op::Key:
                if (session.watch) {
                    if (const auto control = ControlOfKey(c.key)) session.watch->Press(*control);
                    session.Frames(1);
                    break;
                }
                input.PressKey(c.key);
                session.Frames(1);
                input.ReleaseKey(c.key);
                break;
            case Op::Tap: {
                if (session.watch) {
                    return "tap \"" + c.name +
                           "\": a replay is being watched (key Escape stops it)";
                }
                std::string why = TapButton(session.Scene(), c.name);
                session.Frames(1);
                return why;
            }
            case Op::View: {
                std::string why;
                const std::optional<game::Replay> viewed =
                    replay::LoadReplayFile(ScriptFile(c.text), why);
                if (!viewed) return "view " + why;
                // The viewer is a program of its own: it takes the window from the game.
                session.watch = std::make_unique<Watcher>(*viewed, 0, viewed->end.frames, log_);
                break;
            }
            case Op::ExpectText:
                return CheckText(session.Scene(), c.name, c.text);
            case Op::ExpectActive:
            case Op::ExpectInactive:
                return CheckActive(session.Scene(), c.name, c.op == Op::ExpectActive);
            case Op::ExpectNear:
                return CheckNear(session.Scene(), c.name, {c.x, c.y}, c.tolerance);
            case Op::ExpectAbsent:
                return CheckAbsent(session.Scene(), c.name);
            case Op::ExpectStat:
                return CheckStat(session.Scene(), c.name, c.x, c.tolerance);
            case Op::Place:
                return PlaceEnemy(session.Scene(), c.name, {c.x, c.y});
            case Op::Seed:
            case Op::Store:
            case Op::AdsFail:
            case Op::PaymentsSimulated:
            case Op::Clock:
            case Op::Ghost:
            case Op::RunCode:
            case Op::ExpectLog:
            case Op::ExpectStore:
            case Op::ExpectStoreAbsent:
            case Op::Start:
            case Op::Restart:
                break;
        }
        return {};
    }

    engine::Log& log_;
    RunSettings settings_;
    uint64_t seed_ = kDefaultSeed;
    bool adsFail_;
    bool simulatedPayments_;
    engine::FixedWallClock clock_{kDefaultClock};
    std::optional<game::Replay> ghost_;
    std::optional<game::RunCode> runCode_;
    // Before the session: the scene may still write to the store while it is torn down.
    engine::MemoryStore ownStore_;
    // May refer to `ownStore_` in this same object, so a Player has to stay where it was made.
    engine::PreferenceStore& store_;
    std::unique_ptr<Session> session_;
};

}  // namespace

std::vector<Failure> RunScript(const std::vector<Command>& commands, engine::Log& log,
                               const RunSettings& settings) {
    Player player(log, settings);
    std::vector<Failure> failures;
    for (const Command& c : commands) {
        // A failure does not stop the script: later commands still run, and the failures come out
        // in script order.
        if (std::string why = player.Play(c); !why.empty()) failures.push_back({c.line, why});
    }
    return failures;
}

}  // namespace app::scenario
