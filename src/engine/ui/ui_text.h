#pragma once
// A line of text drawn in its object's layout rectangle, vertically centred.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class UIText : public Component {
public:
    std::string text;
    Color color = Color::Black();
    float fontSize = 48.0f;  // reference units, the height of a line
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

}  // namespace engine
