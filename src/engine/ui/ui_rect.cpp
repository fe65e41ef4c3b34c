/*
 * Resolves layout rectangles from the parent chain. LayoutRect climbs to the root and applies
 * ChildLayoutRect on the way back down, while a top-down walk can call that step directly. No
 * result is stored here, so a changed field shows in the next call.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect CanvasRect() { return {0.0f, 0.0f, Canvas::kWidth, Canvas::kHeight}; }

Rect ChildLayoutRect(const SceneObject& object, const Rect& parentRect) {
    if (object.Get<Canvas>()) return CanvasRect();
    if (const UIRect* rect = object.Get<UIRect>()) return rect->RectIn(parentRect);
    return parentRect;
}

Rect LayoutRect(const SceneObject& object) {
    const Rect parent = object.Parent() ? LayoutRect(*object.Parent()) : CanvasRect();
    return ChildLayoutRect(object, parent);
}

Rect UIRect::RectIn(const Rect& parent) const {
    const Vec2 lo = parent.Min() + Scale(Vec2{parent.width, parent.height}, anchorMin);
    const Vec2 hi = parent.Min() + Scale(Vec2{parent.width, parent.height}, anchorMax);
    // With the default fields in a 1080 x 1920 parent at the origin, lo and hi are both (540,
    // 960), the size is 100 x 100 and the corner lands at (490, 910).
    const Vec2 size = (hi - lo) + sizeDelta;
    const Vec2 pivotPoint = lo + Scale(hi - lo, pivot) + anchoredPosition;
    const Vec2 min = pivotPoint - Scale(size, pivot);
    return {min.x, min.y, size.x, size.y};
}

Rect UIRect::WorldRect() const { return LayoutRect(Object()); }

void UIRect::SetHorizontalSize(float width) {
    const Rect parent = Object().Parent() ? LayoutRect(*Object().Parent()) : CanvasRect();
    // Inverts the size formula of RectIn: anchors 0 to 1 in a parent 1080 wide and a width of 800
    // give -280.
    sizeDelta.x = width - parent.width * (anchorMax.x - anchorMin.x);
}

}  // namespace engine
