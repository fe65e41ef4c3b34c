#pragma once
// Layout of one UI element relative to its parent's rectangle, as a RectTransform does it:
// the anchors mark fractions of the parent rectangle, sizeDelta is what the element adds to the
// anchored span, and anchoredPosition places the pivot relative to the anchors' pivot point.
// The object's own transform is not used for UI layout.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class SceneObject;

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // This element's rectangle inside a given parent rectangle.
    Rect RectIn(const Rect& parent) const;
    // In canvas units, from the parent chain.
    Rect WorldRect() const;
    float Width() const { return WorldRect().width; }
    // Sets the width keeping the anchors and the pivot's place: a bar pivoted on its left edge
    // shrinks from the right.
    void SetHorizontalSize(float width);
};

// The rectangle an object lays out in: a canvas object covers the whole canvas, an object with
// a UIRect has its own, any other object passes on its parent's.
Rect LayoutRect(const SceneObject& object);
Rect CanvasRect();
// The rectangle an object's children lay out in given the one of its parent.
Rect ChildLayoutRect(const SceneObject& object, const Rect& parentRect);

}  // namespace engine
