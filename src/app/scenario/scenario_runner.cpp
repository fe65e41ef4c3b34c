/*
 * Plays a parsed script command by command and gathers the failures. Player keeps what outlives a
 * single run of the game: the log, the store, the clock, and the seed and ads setting for the next
 * session. Start and restart build a Session from these, and commands that need a scene go to
 * PlayOnScene, which advances frames itself. Game time therefore moves only when a session is
 * built and on wait, key and tap.
 */
#include "app/scenario/scenario_runner.h"

#include <memory>

#include "app/scenario/scenario_checks.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/wall_clock.h"
#include "engine/headless/headless_runner.h"
#include "engine/store/memory_store.h"

namespace app::scenario {

namespace {

// One run of the game as one process would have it; the members go in reverse order, so the
// sound device outlasts the scene that plays on it.
struct Session {
    // The scene is handed the addresses of `log`, `store` and `clock`, so all three must outlive
    // the session.
    Session(engine::Log& log, engine::PreferenceStore& store, const engine::WallClock& clock,
            uint64_t seed, bool adsFail, const RunSettings& settings)
        : loaded(settings.build({.services = {&log, &store, &audio, &clock},
                                 .seed = seed,
                                 .adsFail = adsFail,
                                 .debugMenu = settings.debugMenu})),
          frames(*loaded.scene, kFrameTime) {
        // One frame runs before the next command can look at the scene.
        frames.RunFrames(1);
    }

    engine::Scene& Scene() { return *loaded.scene; }

    // Members are built in this order: `loaded` is given the address of `audio`, and `frames` then
    // dereferences the scene in `loaded`.
    engine::NullAudioDevice audio;
    content::LoadedScene loaded;
    engine::HeadlessRunner frames;
};

class Player {
public:
    Player(engine::Log& log, const RunSettings& settings)
        : log_(log),
          settings_(settings),
          adsFail_(settings.adsFail),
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
                // Nothing turns this off again, so it holds for each later session; a running one
                // keeps the value it was built with.
                adsFail_ = true;
                break;
            case Op::Clock:
                // A running session was given this same clock, not a copy of its time.
                clock_.Set(c.unixSeconds);
                break;
            case Op::ExpectLog:
                return CheckLog(log_, c.text, c.value);
            case Op::ExpectStore:
                return CheckStore(store_, c.name, c.value);
            case Op::ExpectStoreAbsent:
                return CheckStore(store_, c.name, std::nullopt);
            case Op::Start:
            case Op::Restart:
                // The old session must go first. Assignment alone would build the new one while
                // the old still lived, and anything the old scene wrote on teardown would reach
                // the store after the new one had started. The store itself is kept, so progress
                // carries over a restart.
                session_.reset();
                // A seed in the settings wins over the script's: with 7 there, `seed 5` still
                // gives 7.
                session_ = std::make_unique<Session>(
                    log_, store_, clock_, settings_.seed.value_or(seed_), adsFail_, settings_);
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
                // The parser refuses such a script, but RunScript accepts any list of commands.
                return session_ ? PlayOnScene(c, *session_) : "the scene is not started";
        }
        return {};
    }

private:
    static std::string PlayOnScene(const Command& c, Session& session) {
        engine::Input& input = session.Scene().GetInput();
        switch (c.op) {
            case Op::Wait:
                session.frames.RunSeconds(c.seconds);
                break;
            case Op::Key:
                // The key is down for exactly one frame, and the release is seen by whichever
                // frame comes next.
                input.PressKey(c.key);
                session.frames.RunFrames(1);
                input.ReleaseKey(c.key);
                break;
            case Op::Tap: {
                // The text is taken before the frame runs, so it describes the scene at the moment
                // of the tap. The frame runs even when the tap was refused.
                std::string why = TapButton(session.Scene(), c.name);
                session.frames.RunFrames(1);
                return why;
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
            // Play handles these itself. They are listed instead of using a default, so that a
            // compiler can warn when a new Op has no case.
            case Op::Seed:
            case Op::Store:
            case Op::AdsFail:
            case Op::Clock:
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
    engine::FixedWallClock clock_{kDefaultClock};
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
