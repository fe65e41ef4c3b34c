#include "engine/headless/headless_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_fixture.h"

namespace engine::testing {
namespace {

// Writes down, every frame, what the game saw of the input.
class InputWitness : public Component {
public:
    // Keeps a reference, so the list must outlive the component.
    explicit InputWitness(std::vector<std::string>& seen) : seen_(seen) {}
    void FrameTick(float) override {
        const Input& in = GetScene().GetInput();
        std::string s;
        if (in.KeyDown(Key::Space)) s += "down ";
        if (in.KeyHeld(Key::Space)) s += "held ";
        for (const PointerEvent& p : in.PointerEvents()) s += p.down ? "press " : "release ";
        seen_.push_back(s);
    }

private:
    std::vector<std::string>& seen_;
};

class QuitOnFrame : public Component {
public:
    explicit QuitOnFrame(int frame) : left_(frame) {}
    void FrameTick(float) override {
        // The test comes before the decrement, so a start value of 3 lets three ticks pass and
        // quits on the fourth.
        if (left_-- == 0) GetScene().Quit();
    }

private:
    int left_;
};

class HeadlessRunnerTest : public SceneTest {};

TEST_F(HeadlessRunnerTest, ScriptsChangeTheInputJustBeforeTheirFrame) {
    scene->CreateObject("Witness").Add<InputWitness>(journal);
    HeadlessRunner runner(*scene);
    runner.At(2, [](Input& in) { in.PressKey(Key::Space); });
    runner.At(4, [](Input& in) { in.ReleaseKey(Key::Space); });
    runner.At(4, [](Input& in) { in.PointerDown({540, 960}); });
    runner.At(5, [](Input& in) { in.PointerUp({540, 960}); });
    runner.RunFrames(3);
    // Queued for a frame already stepped: it runs before the next one.
    runner.At(1, [](Input& in) { in.PointerDown({10, 10}, 1); });
    // Steps frames 3 to 6. Frame 3 gets the late press with Space still held; frame 4 gets both of
    // its scripts, so Space is up and a press is seen.
    runner.RunFrames(4);
    const std::vector<std::string> expected = {
        "", "", "down held ", "held press ", "press ", "release ", ""};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(runner.Frame(), 7u);
}

TEST_F(HeadlessRunnerTest, RunsAsManyFixedFramesAsTheTimeNeeds) {
    // A part frame rounds up: 0.11 / 0.02 is 5.5 and takes 6 frames, while 0.1 / 0.02 must stay at
    // 5.
    const struct {
        double frameTime;
        double seconds;
        uint64_t frames;
    } cases[] = {{HeadlessRunner::kDefaultFrameTime, 1.0, 60},
                 {0.02, 0.1, 5},
                 {0.02, 0.11, 6},
                 {0.05, 0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new scene for each row starts its clock at zero.
        Scene fresh(SceneServices{&log, &store, nullptr});
        HeadlessRunner runner(fresh);
        runner.SetFrameTime(c.frameTime);
        runner.RunSeconds(c.seconds);
        EXPECT_EQ(runner.Frame(), c.frames);
        EXPECT_NEAR(fresh.Time(), c.frames * c.frameTime, 1e-9);
    }
}

TEST_F(HeadlessRunnerTest, RunsTheAfterFrameCallAfterEachFrameAndStopsWhenItSaysSo) {
    scene->CreateObject("Witness").Add<InputWitness>(journal);
    HeadlessRunner runner(*scene);
    int calls = 0;
    runner.SetAfterFrame([&] {
        ++calls;
        EXPECT_EQ(journal.size(), static_cast<size_t>(calls)) << "after its frame's tick";
        return calls != 3;
    });
    runner.RunFrames(10);
    EXPECT_EQ(runner.Frame(), 3u);
    runner.RunSeconds(1.0);
    EXPECT_EQ(runner.Frame(), 63u);
    EXPECT_EQ(calls, 63);
}

TEST_F(HeadlessRunnerTest, StopsWhenTheSceneQuits) {
    scene->CreateObject("Quitter").Add<QuitOnFrame>(3);
    HeadlessRunner runner(*scene, 0.02);
    runner.RunFrames(10);
    // The frame that asks to quit is still counted and keeps its physics tick; the other six are
    // not run.
    EXPECT_EQ(runner.Frame(), 4u);
    EXPECT_TRUE(scene->QuitRequested());
    EXPECT_EQ(scene->PhysicsTicks(), 4u);
}

}  // namespace
}  // namespace engine::testing
