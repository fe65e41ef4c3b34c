#include "frontend/input_mapper.h"

namespace frontend {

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
        default:
            return std::nullopt;
    }
}

int InputMapper::FingerId(SDL_FingerID finger, bool down) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!down) return 0;
    auto taken = [this](int id) {
        for (const auto& entry : fingers_) {
            if (entry.second == id) return true;
        }
        return false;
    };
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
            const auto key = MapKey(event.key.keysym.sym);
            if (!key) return;
            if (event.type == SDL_KEYUP) {
                input.ReleaseKey(*key);
            } else if (!event.key.repeat) {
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
                fingers_.erase(event.tfinger.fingerId);
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace frontend
