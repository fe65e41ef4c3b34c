/*
 * Translates each SDL event into key or pointer calls on the engine's Input. Keyboard and
 * controller buttons go through stateless tables, while the stick and the fingers need memory
 * between events: the stick because SDL reports one axis at a time, the fingers because a lift
 * must carry the id its touch was given. An event with no mapping leaves the input untouched.
 */
#include "frontend/input_mapper.h"

#include <cmath>

namespace frontend {

namespace {

// How far the stick must lean before a diagonal counts, as a fraction of its full throw.
constexpr float kStickDeadZone = 0.5f;

float AxisValue(Sint16 value) { return static_cast<float>(value) / 32767.0f; }

// The move of a stick position: a jump for the upper diagonals, a blink for the lower ones,
// nothing near the centre or straight up, down or sideways.
std::optional<engine::Key> StickKey(float x, float y) {
    // The length of the lean is tested, not each axis, so 0.4 on both axes counts (0.57) although
    // neither reaches 0.5 alone.
    if (std::hypot(x, y) < kStickDeadZone) return std::nullopt;
    constexpr float kPi = 3.14159265f;
    // 0 is straight right, pi/2 straight up.
    const float angle = std::atan2(-y, x);
    // Each diagonal owns 22.5 degrees to either side, which leaves gaps of 45 degrees around the
    // four straight directions. Full right and up (x = 1, y = -1) gives pi/4 and so RightArrow;
    // straight left gives pi or -pi, at least pi/4 from any centre, so the wrap of the angle needs
    // no care.
    const auto near = [angle](float centre) { return std::abs(angle - centre) < kPi / 8.0f; };
    if (near(kPi / 4.0f)) return engine::Key::RightArrow;
    if (near(3.0f * kPi / 4.0f)) return engine::Key::LeftArrow;
    if (near(-kPi / 4.0f)) return engine::Key::X;
    if (near(-3.0f * kPi / 4.0f)) return engine::Key::Z;
    return std::nullopt;
}

}  // namespace

// Different buttons may give the same key: X and D-pad left are both LeftArrow, so one key serves
// both play and menus.
std::optional<engine::Key> MapControllerButton(Uint8 button) {
    using engine::Key;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_X:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::RightArrow;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Z;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::X;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

// Keeps the latest value of both axes and holds at most one key for the stick. Reaching a diagonal
// usually takes two events: x = 0.8 with y = 0 gives no key, then y = -0.8 makes the angle pi/4
// and presses RightArrow.
void InputMapper::StickMoved(Uint8 axis, Sint16 value, engine::Input& input) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = AxisValue(value);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = AxisValue(value);
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const std::optional<engine::Key> key = StickKey(stickX_, stickY_);
    // Motion inside one sector sends nothing, so a held diagonal is a single press however much
    // the stick trembles.
    if (key == stickKey_) return;
    // The old key is let go before the new one goes down: swinging from the upper to the lower
    // right releases RightArrow, then presses X.
    if (stickKey_) input.ReleaseKey(*stickKey_);
    if (key) input.PressKey(*key);
    stickKey_ = key;
}

// Keycodes follow the keyboard layout, so the letters here are those the layout gives, not fixed
// positions on the keyboard.
std::optional<engine::Key> MapKey(SDL_Keycode key) {
    using engine::Key;
    switch (key) {
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_d:
            return Key::D;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_a:
            return Key::A;
        case SDLK_x:
            return Key::X;
        case SDLK_z:
            return Key::Z;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_p:
            return Key::P;
        case SDLK_b:
            return Key::B;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        default:
            return std::nullopt;
    }
}

// Looks up the small id of a finger and, on a touch, hands out a new one. A lift of a finger that
// was never recorded gives 0, which Handle must drop because 0 is the mouse's pointer.
int InputMapper::FingerId(SDL_FingerID finger, bool down) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!down) return 0;
    auto taken = [this](int id) {
        for (const auto& entry : fingers_) {
            if (entry.second == id) return true;
        }
        return false;
    };
    // The lowest free id is taken: with fingers 1 and 2 down, lifting 1 lets the next touch be 1
    // while the other finger stays 2.
    int id = 1;
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void InputMapper::Handle(const SDL_Event& event, const Letterbox& box, int windowWidth,
                         int windowHeight, engine::Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Alt+Enter toggles fullscreen in the main loop; it is no Enter for the menus.
            if ((event.key.keysym.mod & KMOD_ALT) && event.key.keysym.sym == SDLK_RETURN) return;
            const auto key = MapKey(event.key.keysym.sym);
            if (!key) return;
            if (event.type == SDL_KEYUP) {
                input.ReleaseKey(*key);
            } else if (!event.key.repeat) {
                // The system's auto-repeat is left out, so holding a key gives one press until its
                // release.
                input.PressKey(*key);
            }
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse clicks; the finger events below already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const engine::Vec2 p = box.ToCanvas(float(event.button.x), float(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PointerDown(p, 0);
            } else {
                input.PointerUp(p, 0);
            }
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // These touches are made by SDL from mouse events, which the mouse cases above already
            // handle.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const bool down = event.type == SDL_FINGERDOWN;
            const int id = FingerId(event.tfinger.fingerId, down);
            if (id == 0) return;
            const engine::Vec2 p =
                box.ToCanvas(event.tfinger.x * windowWidth, event.tfinger.y * windowHeight);
            if (down) {
                input.PointerDown(p, id);
            } else {
                input.PointerUp(p, id);
                // The id is freed only after the lift has been passed on with it; an entry left
                // behind would keep the id taken.
                fingers_.erase(event.tfinger.fingerId);
            }
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto key = MapControllerButton(event.cbutton.button);
            if (!key) return;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                input.PressKey(*key);
            } else {
                input.ReleaseKey(*key);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            StickMoved(event.caxis.axis, event.caxis.value, input);
            return;
        default:
            return;
    }
}

}  // namespace frontend
