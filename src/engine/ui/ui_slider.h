#pragma once
// A bar that shows a fraction: the background spans the rectangle, the fill covers the left
// `Value()` of it. The HUD sets it; it takes no pointer input.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class UISlider : public Component {
public:
    Color fillColor = Color::White();
    Color backgroundColor = Color::Rgb(40, 40, 40);
    const Sprite* fillSprite = nullptr;

    float Value() const { return value_; }
    // Clamped to 0..1; a value that is not a number (0 / 0 of an empty bar) reads as 0.
    void SetValue(float value);

private:
    float value_ = 0.0f;
};

}  // namespace engine
