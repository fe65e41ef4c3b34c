#pragma once
// The UI in draw order, for the frontend's renderer and for pointer hit tests.
//
// Order: canvases by ascending sortingOrder (ties in scene-tree order), and within a canvas the
// tree depth first, a parent before its children, siblings in order. Later items lie on top.
// A canvas nested in another is drawn as a canvas of its own, not as part of its parent's tree.
// Inactive and destroyed objects and disabled widgets are left out.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/math.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

class Scene;
class SceneObject;

enum class UIDrawKind { Image, Button, Slider, Text };

struct UIDrawItem {
    UIDrawKind kind = UIDrawKind::Image;
    Rect rect;
    Color color;  // image, button or text colour; a slider's background
    const Sprite* sprite = nullptr;
    // Sliders only.
    Color fillColor;
    const Sprite* fillSprite = nullptr;
    float value = 0.0f;
    // Texts only.
    std::string text{};
    float fontSize = 0.0f;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

// Calls `visit` for every object of every active canvas tree, in draw order, with its layout
// rectangle in canvas units.
void ForEachUIObject(const Scene& scene,
                     const std::function<void(SceneObject&, const Rect&)>& visit);

// Per object: its image (tinted by a button on it) or else its button, then its slider, then
// its text.
std::vector<UIDrawItem> CollectUI(const Scene& scene);

}  // namespace engine
