#include "engine/ui/ui_button.h"

namespace engine {

Color UIButton::CurrentColor() const {
    if (!interactable) return disabledColor;
    return Pressed() ? pressedColor : normalColor;
}

void UIButton::Fire() {
    // A copy, because the handler may rebind or destroy this very button.
    if (auto fn = onClick) fn();
}

}  // namespace engine
