#include "app/scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace app::scenario {
namespace {

// Shows on its texts what the scene went through: frames ticked, key X seen down and held,
// the seed it was built with; and counts its starts in the store.
class Probe : public engine::Component {
public:
    void Start() override {
        engine::PreferenceStore& store = GetScene().Store();
        // Adds one at each start of the scene, beginning from 0 if the key is missing. A script
        // can tell from it how often a scene started with the same store.
        store.SetInt("Starts", store.GetInt("Starts", 0) + 1);
    }
    void FrameTick(float) override {
        const engine::Input& input = GetScene().GetInput();
        ++frames_;
        // The bools add as 0 or 1, so these count frames: those in which the press was new, and
        // those in which the key was down at all.
        down_ += input.KeyDown(engine::Key::X);
        held_ += input.KeyHeld(engine::Key::X);
        Show("Frames", std::to_string(frames_));
        Show("Keys", "down " + std::to_string(down_) + " held " + std::to_string(held_));
    }

private:
    void Show(std::string_view name, std::string text) {
        // Neither lookup is checked, so each name passed here must be an object with a text in
        // ProbeScene.
        GetScene().Find(name)->Get<engine::UIText>()->text = std::move(text);
    }
    int frames_ = 0;
    int down_ = 0;
    int held_ = 0;
};

// Stands in for the game's scene loader. After a restart the frame count reads 1 again, which
// shows that the counters belong to one built scene and not to the run.
content::LoadedScene ProbeScene(const content::SceneSetup& setup) {
    content::LoadedScene loaded;
    loaded.scene = std::make_unique<engine::Scene>(setup.services);
    engine::Scene& scene = *loaded.scene;
    for (const char* name : {"Frames", "Keys", "Seed", "Clicks"})
        scene.CreateObject(name).Add<engine::UIText>();
    scene.Find("Seed")->Get<engine::UIText>()->text = std::to_string(setup.seed);
    scene.CreateObject("Probe").Add<Probe>();
    // The expect near lines measure from this point: (1, 3) is 1 away, outside a tolerance of 0.5.
    scene.Find("Probe")->SetPosition({1.0f, 2.0f});
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    engine::SceneObject& button = scene.CreateObject("Button", &canvas);
    button.Add<engine::UIRect>();
    // The captured reference names the scene on the heap, not the local unique_ptr, so it stays
    // valid when the returned LoadedScene is moved.
    button.Add<engine::UIButton>().onClick = [&scene] {
        auto& clicks = scene.Find("Clicks")->Get<engine::UIText>()->text;
        // Appending makes a double click visible: it would read "click click " and fail the
        // comparison.
        clicks += "click ";
    };
    return loaded;
}

std::vector<Failure> Play(std::string_view text, RunSettings settings) {
    const Script script = ParseScript(text);
    // The fatal ASSERT macros can't be used in a function that returns a value. Going on is
    // harmless, as a refused script has no commands.
    EXPECT_FALSE(script.error) << script.error->why;
    engine::Log log;
    log.SetEchoToStderr(false);
    return RunScript(script.commands, log, settings);
}

std::vector<Failure> PlayProbe(std::string_view text) { return Play(text, {.build = ProbeScene}); }

// The last count adds up as 1 frame for start, 3 for 0.05 s, 60 for 1 s and 2 for the key and the
// tap together, which makes 66. The Keys text shows that a key command holds its key for a single
// frame, though three more are played after it.
TEST(ScenarioRunner, StartKeyTapAndWaitEachPlayTheirFrames) {
    EXPECT_EQ(PlayProbe("start\n"
                        "expect text Frames = \"1\"\n"
                        "key X\n"
                        "wait 0.05\n"  // three frames of 1/60 s
                        "expect text Keys = \"down 1 held 1\"\n"
                        "tap Button\n"
                        "expect text Clicks = \"click \"\n"
                        "wait 1\n"
                        "expect text Frames = \"66\"\n"),
              std::vector<Failure>{});
}

TEST(ScenarioRunner, SeedDefaultsToOneAndTheCommandLineSeedWins) {
    const struct {
        std::string_view script;
        std::optional<uint64_t> override;
        std::string seed;
    } cases[] = {
        {"start", std::nullopt, "1"},
        {"seed 7\nstart", std::nullopt, "7"},
        {"seed 7\nstart", 9, "9"},
        {"seed 7\nstart\nrestart", std::nullopt, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The check is added as the script's last line, so it reads the seed of the scene that
        // stands after any restart.
        const std::string script =
            std::string(c.script) + "\nexpect text Seed = \"" + c.seed + "\"";
        EXPECT_EQ(Play(script, {.seed = c.override, .build = ProbeScene}), std::vector<Failure>{});
    }
}

// Starts goes from 5 to 6 to 7 while Frames falls back to 1: the scene is new, the store is the
// same.
TEST(ScenarioRunner, StoreOutlivesRestartAndKeepsWhatTheSceneWrote) {
    EXPECT_EQ(PlayProbe("store Starts = 5\n"
                        "expect store Starts = 5\n"
                        "start\n"
                        "expect store Starts = 6\n"
                        "wait 0.5\n"
                        "restart\n"
                        "expect store Starts = 7\n"
                        "expect text Frames = \"1\"\n"),
              std::vector<Failure>{});
}

TEST(ScenarioRunner, EveryFailureKeepsItsLineAndTheRunGoesOn) {
    EXPECT_EQ(PlayProbe("start\n"
                        "expect text Frames = \"2\"\n"
                        "tap Probe\n"
                        "expect active Nowhere\n"
                        "expect near Probe 1 2 0\n"
                        "expect near Probe 1 3 0.5\n"
                        "expect store Starts absent\n"
                        "expect text Frames = \"2\"\n"),
              (std::vector<Failure>{
                  {2, "expected text \"Frames\" = \"2\", found \"1\""},
                  {3, "tap \"Probe\": \"Probe\" has no button"},
                  {4, "expected \"Nowhere\" active, found no object named \"Nowhere\""},
                  {6, "expected \"Probe\" near (1, 3) within 0.5, found it at (1, 2)"},
                  {7, "expected store \"Starts\" absent, found 1"},
              }));
}

TEST(ScenarioRunner, SceneCommandsBeforeStartFailInsteadOfCrashing) {
    engine::Log log;
    log.SetEchoToStderr(false);
    // Built by hand because the parser refuses a wait before start, so no script could reach this
    // check in the runner. The 3 only has to come back in the failure.
    const std::vector<Command> commands = {{.op = Op::Wait, .line = 3, .seconds = 1.0}};
    EXPECT_EQ(RunScript(commands, log, {.build = ProbeScene}),
              (std::vector<Failure>{{3, "the scene is not started"}}));
}

// The game's own scene: a button found by its object name takes the tap, and a key the game
// knows nothing of survives a restart.
TEST(ScenarioRunner, GameSceneTakesTapsByNameAndKeepsTheStoreOverRestart) {
    EXPECT_EQ(
        Play("store \"Scenario Probe\" = 4\n"
             "start\n"
             "tap RestartButton\n"
             "wait 1\n"
             "tap RightJumpButton\n"
             "wait 0.5\n"
             "expect active Player\n"
             "restart\n"
             "expect store \"Scenario Probe\" = 4\n"
             "tap \"No Such Button\"\n",
             {}),
        (std::vector<Failure>{{10, "tap \"No Such Button\": no object named \"No Such Button\""}}));
}

// LAST 10 S opens the watch of the run's last seconds, which has the window until Escape: taps
// are refused while it plays and reach the end-of-run menu again after. A ghost or a run code
// that cannot be played is a failure of its line.
TEST(ScenarioRunner, AWatchTakesWaitsAndKeysUntilEscapeAndAModeThatCannotPlayFails) {
    const std::vector<Failure> failures = Play(
        "store \"Currency Energy\" = 10\n"
        "ghost missing.replay\n"
        "code 22227-XEJNW-DRE3\n"
        "start\n"
        "tap RestartButton\n"
        "wait 1\n"
        "tap PauseButton\n"
        "tap EndGameButton\n"
        "wait 1.5\n"
        "tap WatchLastSecondsButton\n"
        "wait 1\n"
        "tap EndGameMenuHomeButton\n"
        "key Space\n"
        "key Escape\n"
        "tap EndGameMenuHomeButton\n"
        "expect active firstMainMenu\n"
        "expect store \"Currency Energy\" = 5\n",
        {});
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].line, 2);
    EXPECT_TRUE(failures[0].message.starts_with("ghost cannot read missing.replay"))
        << failures[0].message;
    EXPECT_EQ(failures[1].line, 3);
    EXPECT_TRUE(failures[1].message.starts_with("code 22227-XEJNW-DRE3: ")) << failures[1].message;
    EXPECT_EQ(failures[2],
              (Failure{12,
                       "tap \"EndGameMenuHomeButton\": a replay is being watched (key Escape "
                       "stops it)"}));
}

}  // namespace

// Lets GoogleTest print a failure as its line and message; it is found through the namespace of
// Failure.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.line << ": " << f.message; }

}  // namespace app::scenario
