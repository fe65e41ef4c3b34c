/*
 * Plays a seeded stream of random actions on a headless game and counts what came of them. Run
 * draws an action, sends it to the current Game's input or UI, runs frames, then searches the log
 * lines written since the action before. A Game owns one built scene with its frame runner and
 * button handles; a new start replaces it whole, while the log and the store live on. One
 * generator feeds every draw, the seeds of new games included, so adding, dropping or reordering a
 * draw changes all that follows for a given seed.
 */
#include "input_fuzz/input_fuzz.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "content/game_scene.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/headless/headless_runner.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"

namespace input_fuzz {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
// A new start of the game, as a player closing and opening it, about this often.
constexpr int kActionsPerStart = 20000;
// Short waits and holds: most of what the game does happens in the frames around an input, and
// a million actions must stay within an hour under the sanitizers.
constexpr int kMaxWaitFrames = 40;
constexpr int kMaxHoldFrames = 20;
// A tap goes to a button that can be used now this often out of 100, else to any button.
constexpr int kUsableTapPercent = 80;
constexpr int kFingers = 3;

enum class Action { TapButton, Pointer, Key, HoldKey, Wait, LoseFocus, Restart };

// How often each action is drawn: mostly taps and keys, which reach the most code per frame. A
// new start comes by count instead.
constexpr std::array<std::pair<Action, int>, 6> kWeights = {{
    {Action::TapButton, 40},
    {Action::Pointer, 15},
    {Action::Key, 20},
    {Action::HoldKey, 8},
    {Action::Wait, 12},
    {Action::LoseFocus, 3},
}};

// Relies on the key values running from 0 up to Count without gaps, since each index is cast
// straight to a key.
constexpr std::array<engine::Key, static_cast<size_t>(engine::Key::Count)> AllKeys() {
    std::array<engine::Key, static_cast<size_t>(engine::Key::Count)> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<engine::Key>(i);
    return keys;
}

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

class Game {
public:
    Game(engine::Log& log, engine::PreferenceStore& store, uint64_t seed)
        : loaded_(content::BuildScene(
              {.services = {&log, &store, &audio_}, .seed = seed, .debugMenu = true})),
          frames_(*loaded_.scene, kFrameTime) {
        // Taken once, before the first frame, so buttons created later are not in the list.
        for (const auto& root : loaded_.scene->Roots()) CollectButtons(*root, buttons_);
        // This first frame runs before any input and is not counted in Result::frames.
        frames_.RunFrames(1);
    }

    engine::Scene& Scene() { return *loaded_.scene; }
    engine::HeadlessRunner& Frames() { return frames_; }
    const std::vector<engine::ObjectHandle>& Buttons() const { return buttons_; }

private:
    // The order of these members matters: the scene is built with the address of audio_, and
    // frames_ is built on the scene. Destruction runs the other way, so each goes before what it
    // was built on.
    engine::NullAudioDevice audio_;
    content::LoadedScene loaded_;
    engine::HeadlessRunner frames_;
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
    // Outlives every start, as the file on disk would.
    engine::MemoryStore store;
    std::unique_ptr<Game> game;
    const auto start = [&] {
        // The old game is destroyed before the new one is built, so two games never hold the store
        // and log at once. Assigning alone would build the new one first.
        game.reset();
        game = std::make_unique<Game>(log, store, random());
        ++result.starts;
    };
    start();
    constexpr auto keys = AllKeys();
    const auto pick = [&](int64_t count) {
        return std::uniform_int_distribution<int64_t>(0, count - 1)(random);
    };
    // May replace the game, so references and pointers into the old scene must not be used after
    // this call.
    const auto frame = [&](int n) {
        game->Frames().RunFrames(n);
        result.frames += n;
        // A scene that asks to quit (the quit button) is closed and the game started again.
        if (game->Scene().QuitRequested()) start();
    };
    // Starts at 0 although the first game is already built, so lines logged during that build are
    // charged to action 0.
    uint64_t seenLines = 0;
    for (int64_t i = 0; i < settings.actions; ++i) {
        // Counted from 1 here, so with 20000 actions per start the first restart is action number
        // 19999. Draw is not called for it.
        const Action action = (i + 1) % kActionsPerStart == 0 ? Action::Restart : Draw(random);
        engine::Input& input = game->Scene().GetInput();
        std::string what;
        switch (action) {
            case Action::TapButton: {
                std::vector<engine::ObjectHandle> choice;
                if (pick(100) < kUsableTapPercent) {
                    std::copy_if(game->Buttons().begin(), game->Buttons().end(),
                                 std::back_inserter(choice), Usable);
                }
                // With nothing usable, or in the other 20 draws of 100, the choice is the full
                // list, which may hold destroyed or inactive buttons. It must not be empty, since
                // pick needs a count of at least 1.
                if (choice.empty()) choice = game->Buttons();
                engine::SceneObject* button =
                    choice[static_cast<size_t>(pick(static_cast<int64_t>(choice.size())))].Get();
                // Copied before the tap, so the name can still be read if the tap destroys the
                // button.
                const std::string name = button ? button->Name() : std::string("(destroyed)");
                what = "tap " + name;
                // Traced before the action runs, so if the process stops, the last line names the
                // action that was under way.
                if (settings.trace) settings.trace(i, what);
                if (button != nullptr && game->Scene().UI().Tap(*button)) {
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
                // Ids run from 0 to 3, one more than kFingers to make room for the mouse. Press
                // and release are drawn independently, so a release without a press and a second
                // press in a row both occur.
                const int id = static_cast<int>(pick(kFingers + 1));
                const bool down = pick(2) == 0;
                what = std::string(down ? "press" : "release") + " pointer " + std::to_string(id) +
                       " at " + std::to_string(at.x) + ", " + std::to_string(at.y);
                if (settings.trace) settings.trace(i, what);
                if (down) {
                    input.PointerDown(at, id);
                } else {
                    input.PointerUp(at, id);
                }
                frame(1);
                break;
            }
            case Action::Key:
            case Action::HoldKey: {
                const engine::Key key = keys[static_cast<size_t>(pick(keys.size()))];
                const int held =
                    action == Action::Key ? 1 : 1 + static_cast<int>(pick(kMaxHoldFrames));
                what = "key " + std::to_string(static_cast<int>(key)) + " for " +
                       std::to_string(held) + " frames";
                if (settings.trace) settings.trace(i, what);
                input.PressKey(key);
                frame(held);
                // Fetches the input again instead of using the reference above, because frame may
                // have started a new game. That game then gets a release for a key it never saw
                // pressed.
                game->Scene().GetInput().ReleaseKey(key);
                break;
            }
            case Action::Wait: {
                const int n = 1 + static_cast<int>(pick(kMaxWaitFrames));
                what = "wait " + std::to_string(n) + " frames";
                if (settings.trace) settings.trace(i, what);
                frame(n);
                break;
            }
            case Action::LoseFocus:
                what = "lose focus";
                if (settings.trace) settings.trace(i, what);
                input.SignalFocusLost();
                frame(1);
                break;
            case Action::Restart:
                what = "start again";
                if (settings.trace) settings.trace(i, what);
                start();
                break;
        }
        ++result.actions;
        const std::vector<std::string>& lines = log.Lines();
        // The log keeps a bounded tail; look only at the lines this action wrote.
        const size_t fresh =
            static_cast<size_t>(std::min<uint64_t>(log.LinesWritten() - seenLines, lines.size()));
        for (size_t k = lines.size() - fresh; k < lines.size(); ++k) {
            // Searching from position 0 backwards makes this a test of the prefix alone.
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
    return result;
}

}  // namespace input_fuzz
