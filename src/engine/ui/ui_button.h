#pragma once
// A pressable control. By default it fires when a press that began on it is released over it,
// as a finger tap expects; with fireOnPress it fires at the press (the move buttons, which must
// react at once). Either way it reads as Pressed() while a pointer holds it. Its look is its
// state colour, tinting the UIImage on the same object when there is one.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class UIButton : public Component {
public:
    bool interactable = true;
    bool fireOnPress = false;
    std::function<void()> onClick;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 128);

    bool Pressed() const { return holds_ > 0; }
    // Can take a press now: interactable, active and enabled.
    bool Accepts() const { return interactable && ActiveAndEnabled(); }
    Color CurrentColor() const;

    // The pointer routing of UISystem.
    void Hold() { ++holds_; }
    void Release() { holds_ = holds_ > 0 ? holds_ - 1 : 0; }
    void Fire();

    void OnDisable() override { holds_ = 0; }

private:
    int holds_ = 0;  // pointers holding it: two fingers may rest on one button
};

}  // namespace engine
