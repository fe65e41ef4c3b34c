/*
 * Feeds hand-made SDL events through an InputMapper into an engine::Input and checks what the game
 * would read from it. Small helpers build the events, and Feed passes them on with the letterbox
 * of one fixed window. Between them the mapper and the input remember held keys, fingers that are
 * down and the lean of the stick, so the order of events within a test matters. EndFrame separates
 * a fresh press from a key that is merely still held.
 */
#include "frontend/input_mapper.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// A 1920 x 1080 window: the canvas is 608 x 1080 pixels from x = 656.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The position is in window pixels with y down. SDL_TOUCH_MOUSEID in `which` marks a mouse event
// that SDL made from a touch; the default 0 passes as a real mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse, x and y are fractions of the window from 0 to 1, so they need the window's
// size to become pixels: 0.5 of 1920 is pixel 960.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    void Feed(const SDL_Event& e) {
        mapper.Handle(e, FitCanvas(kWidth, kHeight), kWidth, kHeight, input);
    }

    InputMapper mapper;
    engine::Input input;
};

TEST_F(InputMapperTest, KeysMapToTheGamesKeys) {
    const struct {
        SDL_Keycode sdl;
        engine::Key key;
    } cases[] = {
        {SDLK_RIGHT, engine::Key::RightArrow},
        {SDLK_d, engine::Key::D},
        {SDLK_LEFT, engine::Key::LeftArrow},
        {SDLK_a, engine::Key::A},
        {SDLK_x, engine::Key::X},
        {SDLK_z, engine::Key::Z},
        {SDLK_ESCAPE, engine::Key::Escape},
        {SDLK_p, engine::Key::P},
        {SDLK_b, engine::Key::B},
        {SDLK_SPACE, engine::Key::Space},
        {SDLK_RETURN, engine::Key::Enter},
        {SDLK_UP, engine::Key::UpArrow},
        {SDLK_DOWN, engine::Key::DownArrow},
        {SDLK_TAB, engine::Key::Tab},
        {SDLK_LSHIFT, engine::Key::Shift},
    };
    for (const auto& c : cases) EXPECT_EQ(MapKey(c.sdl), c.key);
    EXPECT_EQ(MapKey(SDLK_q), std::nullopt);

    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_TRUE(input.KeyDown(engine::Key::Space));
    // Ending the frame clears the press but leaves the key held, so a KeyDown after this could
    // come only from the repeat event.
    input.EndFrame();
    // The keyboard's auto-repeat is not a new press.
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE, true));
    EXPECT_FALSE(input.KeyDown(engine::Key::Space));
    EXPECT_TRUE(input.KeyHeld(engine::Key::Space));
    Feed(Key(SDL_KEYUP, SDLK_SPACE));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Space));
}

TEST_F(InputMapperTest, ClicksAndTouchesLandInCanvasUnits) {
    // Across, (960 - 656) / 608 * 1080 = 540; half the height of 1920 units is 960. The release at
    // the canvas's top left corner gives (0, 1920), because canvas y grows upwards.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 656, 0));
    // SDL's mouse echo of a touch: the finger event carries it.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
    // The middle of the bottom edge: pixel (960, 1080), canvas (540, 0). SDL's finger id 9001
    // becomes 1, since 0 is the mouse's id.
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.5f, 1.0f));
    const auto& events = input.PointerEvents();
    // Four events went in and three come out. This has to be an ASSERT, because the loop below
    // indexes the events without a check.
    ASSERT_EQ(events.size(), 3u);
    const struct {
        float x, y;
        bool down;
        int id;
    } expected[] = {{540, 960, true, 0}, {0, 1920, false, 0}, {540, 0, true, 1}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(events[i].canvasPosition.x, expected[i].x, 0.01f);
        EXPECT_NEAR(events[i].canvasPosition.y, expected[i].y, 0.01f);
        EXPECT_EQ(events[i].down, expected[i].down);
        EXPECT_EQ(events[i].id, expected[i].id);
    }
}

TEST_F(InputMapperTest, FingersGetSmallIdsThatAreReusedWhenFree) {
    // Finger 500 takes id 1 and 77 takes 2. Lifting 500 frees 1, which finger 12 then gets
    // although 2 is still in use.
    Feed(Finger(SDL_FINGERDOWN, 500, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERUP, 500, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    // A lift of a finger that was never down is dropped.
    Feed(Finger(SDL_FINGERUP, 4, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    std::vector<std::pair<bool, int>> seen;
    for (const auto& e : input.PointerEvents()) seen.emplace_back(e.down, e.id);
    const std::vector<std::pair<bool, int>> expected = {
        {true, 1}, {true, 2}, {false, 1}, {true, 1}, {false, 2}};
    EXPECT_EQ(seen, expected);
}

SDL_Event ControllerButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

SDL_Event Stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(InputMapperTest, ControllerButtonsPlayAsTheKeys) {
    const struct {
        Uint8 button;
        engine::Key key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_X, engine::Key::LeftArrow},
        {SDL_CONTROLLER_BUTTON_B, engine::Key::RightArrow},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::Key::Z},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::Key::X},
        {SDL_CONTROLLER_BUTTON_START, engine::Key::Escape},
        {SDL_CONTROLLER_BUTTON_A, engine::Key::Enter},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::Key::UpArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::Key::DownArrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        Feed(ControllerButton(SDL_CONTROLLERBUTTONDOWN, c.button));
        EXPECT_TRUE(input.KeyDown(c.key));
        Feed(ControllerButton(SDL_CONTROLLERBUTTONUP, c.button));
        EXPECT_FALSE(input.KeyHeld(c.key));
        // Clears this row's press and release before the next button is tried.
        input.EndFrame();
    }
    EXPECT_EQ(MapControllerButton(SDL_CONTROLLER_BUTTON_GUIDE), std::nullopt);
}

TEST_F(InputMapperTest, TheSticksDiagonalsJumpAndBlinkOncePerLean) {
    constexpr Sint16 kFull = 32767;
    constexpr Sint16 kLean = 23000;  // about 0.7 of the throw on each axis: a diagonal
    // Up and to the right (SDL's y grows downwards): a right jump, once, however long it leans.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, kLean));
    EXPECT_FALSE(input.KeyHeld(engine::Key::RightArrow)) << "straight right is no move";
    // SDL reports one axis per event, so the x lean from before must be remembered for this y to
    // complete the diagonal.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -kLean));
    EXPECT_TRUE(input.KeyDown(engine::Key::RightArrow));
    input.EndFrame();
    // Pushed a little further along the same diagonal: the key stays down, but there is no second
    // press.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, -kLean - 100));
    EXPECT_FALSE(input.KeyDown(engine::Key::RightArrow));
    // Swinging to down-left lets go of the jump and blinks left.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, -kLean));
    // Only now does the stick point down-left; after the x event alone it was still leaning up, to
    // the left.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, kLean));
    EXPECT_FALSE(input.KeyHeld(engine::Key::RightArrow));
    EXPECT_TRUE(input.KeyDown(engine::Key::Z));
    // Back to the centre: nothing held.
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Feed(Stick(SDL_CONTROLLER_AXIS_LEFTY, 0));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Z));
    // The right stick plays no part.
    Feed(Stick(SDL_CONTROLLER_AXIS_RIGHTX, kFull));
    Feed(Stick(SDL_CONTROLLER_AXIS_RIGHTY, -kFull));
    EXPECT_FALSE(input.KeyHeld(engine::Key::RightArrow));
}

TEST_F(InputMapperTest, AltEnterIsNoEnterForTheMenus) {
    SDL_Event e = Key(SDL_KEYDOWN, SDLK_RETURN);
    // The modifier travels inside the key event itself, so no separate Alt press has to be fed
    // first.
    e.key.keysym.mod = KMOD_LALT;
    Feed(e);
    EXPECT_FALSE(input.KeyDown(engine::Key::Enter));
}

}  // namespace
}  // namespace frontend
