#pragma once
// A line of text drawn in its object's layout rectangle, vertically centred. The renderer breaks
// a line that is wider than the rectangle; only a paragraph is meant to be broken so; every other
// text is laid out to fit its rectangle on the lines it is given.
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
    bool paragraph = false;  // its lines may break to fit the width of its rectangle
};

}  // namespace engine
