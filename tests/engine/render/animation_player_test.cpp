/*
 * Plays named animation states on an object and checks the sprite shown, the state time, the
 * events fired and the child positions set by motion tracks. The fixture puts a SpriteRenderer and
 * an AnimationPlayer on one object; the player writes its current frame into the renderer as the
 * scene steps, and at once when Play changes the state. Each test adds its own states to the
 * shared idle one and moves time on through Seconds.
 */
#include "engine/render/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"

namespace engine {
namespace {

class AnimationPlayerTest : public testing::SceneTest {
protected:
    AnimationPlayerTest() {
        SceneObject& o = scene->CreateObject("Hero");
        renderer = &o.Add<SpriteRenderer>();
        player = &o.Add<AnimationPlayer>();
        for (const char* name : {"a", "b", "idle"})
            sprites.Add(name, Sprite{.width = 1, .height = 1});
        a = sprites.Find("a");
        b = sprites.Find("b");
        idle = sprites.Find("idle");
        // The common fallback: tests switch to idle, or leave a state for it, to see a change of
        // sprite.
        player->AddState({.name = "idle", .frames = {{idle, 0.5f}}});
    }
    // Frames of 1/60 s, as a 60 Hz display steps.
    void Seconds(float s) {
        // Rounds to the nearest whole frame, since a bare cast would drop a frame when the product
        // lands just under a whole number: 0.04 s is 2.4 frames and runs 2, 0.03 s is 1.8 and also
        // runs 2.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) scene->Step(1.0 / 60.0);
    }

    SpriteLibrary sprites;
    const Sprite* a = nullptr;
    const Sprite* b = nullptr;
    const Sprite* idle = nullptr;
    SpriteRenderer* renderer = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, RequestsForTheCurrentStateKeepItRunningAndUnknownNamesAreIgnored) {
    player->AddState({.name = "run", .frames = {{a, 0.1f}, {b, 0.1f}}});
    player->Play("run");
    EXPECT_EQ(renderer->sprite, a) << "the first frame shows at once";
    Seconds(0.15f);
    ASSERT_EQ(renderer->sprite, b);
    const float t = player->StateTime();

    // Asking again for the running state must not restart it, so callers may repeat the request
    // while the state lasts.
    player->Play("run");
    player->Play("no such state");
    EXPECT_EQ(player->CurrentState(), "run");
    EXPECT_FLOAT_EQ(player->StateTime(), t);
    EXPECT_EQ(renderer->sprite, b);

    player->Play("idle");
    EXPECT_TRUE(player->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(player->StateTime(), 0.0f);
    EXPECT_EQ(renderer->sprite, idle);
}

TEST_F(AnimationPlayerTest, LoopingStateWrapsAndFiresItsEventsOncePerPass) {
    std::vector<std::string> fired;
    // The events are listed out of time order but must fire by time. The one at 0.2 lies exactly
    // at the length of the state, so it has to fire as the loop wraps.
    player->AddState({.name = "run",
                      .frames = {{a, 0.1f}, {b, 0.1f}},
                      .events = {{0.2f, [&] { fired.push_back("end"); }},
                                 {0.05f, [&] { fired.push_back("step"); }}}});
    player->Play("run");
    Seconds(0.04f);
    EXPECT_TRUE(fired.empty()) << "nothing before its time";
    Seconds(0.03f);
    EXPECT_EQ(fired, std::vector<std::string>{"step"});
    // Twelve more frames make 16, or 0.267 s: past the end at 0.2 and 0.067 s into the second
    // pass, which is beyond the step event and still within frame a.
    Seconds(0.2f);  // 0.27 s: wrapped once
    EXPECT_EQ(fired, (std::vector<std::string>{"step", "end", "step"}));
    EXPECT_EQ(renderer->sprite, a);
    EXPECT_TRUE(player->IsPlaying("run"));
    EXPECT_FALSE(player->Finished());
}

TEST_F(AnimationPlayerTest, NonLoopingStateHoldsItsLastFrameOrGoesToNext) {
    struct Case {
        std::string next;
        std::string stateAfter;
        bool finished;
        // Points at a sprite pointer of the fixture, hence the extra dereference in the check.
        const Sprite* const* shown;
    };
    for (const Case& c : {Case{"", "attack", true, &b}, Case{"idle", "idle", false, &idle},
                          Case{"missing", "attack", true, &b}}) {
        SCOPED_TRACE("next = \"" + c.next + "\"");
        int ends = 0;
        // Each row adds attack again under the same name, so the new definition has to take the
        // place of the last one.
        player->AddState({.name = "attack",
                          .frames = {{a, 0.1f}, {b, 0.1f}},
                          .loop = false,
                          .events = {{0.2f, [&] { ++ends; }}},
                          .next = c.next});
        // The first row leaves attack as the current state, and a request for the current state is
        // ignored; going through idle makes it start from the beginning.
        player->Play("idle");
        player->Play("attack");
        Seconds(0.15f);
        EXPECT_FALSE(player->Finished());
        // Runs well past the end at 0.2 s, so an event repeated on the held frame would raise the
        // count. A next state that does not exist acts like none.
        Seconds(0.5f);
        EXPECT_EQ(player->CurrentState(), c.stateAfter);
        EXPECT_EQ(player->Finished(), c.finished);
        EXPECT_EQ(renderer->sprite, *c.shown);
        EXPECT_EQ(ends, 1) << "the end event fires once, not on every held frame";
    }
}

TEST_F(AnimationPlayerTest, EventThatSwitchesStateEndsThePassOfTheOldState) {
    bool lateFired = false;
    player->AddState(
        {.name = "strike",
         .frames = {{a, 0.3f}},
         .events = {{0.05f, [&] { player->Play("idle"); }}, {0.06f, [&] { lateFired = true; }}}});
    player->Play("strike");
    // The events are 0.01 s apart, less than a frame, so both can fall due in one step. Once the
    // first has switched to idle, the second belongs to a state that is over and must not fire.
    Seconds(0.1f);
    EXPECT_TRUE(player->IsPlaying("idle"));
    EXPECT_FALSE(lateFired);
    EXPECT_EQ(renderer->sprite, idle);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A motion track carries a child between its keys on straight lines, wraps with a looping
// state, and holds still while the player is disabled.
TEST_F(AnimationPlayerTest, MotionTracksMoveAChildAndStopWithThePlayer) {
    SceneObject& rider = scene->CreateObject("Rider", &player->Object());
    // Out to x = 2 in one second and back in the next, so x is 1 at 0.5, 1.5 and 2.5 s. The child
    // is found by its name.
    player->AddState({.name = "patrol",
                      .motion = {{"Rider", {{0.0f, {0, 0}}, {1.0f, {2, 0}}, {2.0f, {0, 0}}}}}});
    player->Play("patrol");
    Seconds(0.5f);
    EXPECT_NEAR(rider.LocalPosition().x, 1.0f, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(rider.LocalPosition().x, 1.0f, 0.05f) << "on the way back";
    Seconds(1.0f);
    EXPECT_NEAR(rider.LocalPosition().x, 1.0f, 0.05f) << "the loop starts over";
    player->SetEnabled(false);
    // A player still running would bring the child to about x = 1.8 by now.
    Seconds(0.4f);
    EXPECT_NEAR(rider.LocalPosition().x, 1.0f, 0.05f) << "a disabled player moves nothing";
    EXPECT_EQ(player->CurrentState(), "patrol");
}

}  // namespace
}  // namespace engine
