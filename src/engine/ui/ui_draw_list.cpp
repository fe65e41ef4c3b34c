/*
 * Flattens the scene tree into a back-to-front sequence of UI objects with their rectangles.
 * ForEachUIObject finds the canvases, sorts them and walks each one, handing every parent's
 * rectangle down so that a child's is computed in one step. CollectUI runs on that walk and turns
 * live widgets into draw items. A hit test on the same walk can take its last match as the topmost
 * object.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"

namespace engine {

namespace {

bool Shown(const SceneObject& o) { return !o.Destroyed() && o.ActiveInHierarchy(); }

template <class T>
const T* Live(const SceneObject& o) {
    const T* c = o.Get<T>();
    return c && c->ActiveAndEnabled() ? c : nullptr;
}

void FindCanvases(SceneObject& o, std::vector<SceneObject*>& out) {
    // A hidden object ends the search for its whole subtree. A disabled Canvas component does not:
    // the canvases nested below it are still found.
    if (!Shown(o)) return;
    if (Live<Canvas>(o)) out.push_back(&o);
    for (const auto& child : o.Children()) FindCanvases(*child, out);
}

void Walk(SceneObject& o, const Rect& rect,
          const std::function<void(SceneObject&, const Rect&)>& visit) {
    visit(o, rect);
    for (const auto& child : o.Children()) {
        // Stops at a nested canvas even when its component is disabled. An enabled one has its own
        // entry in the list and would otherwise be visited twice.
        if (!Shown(*child) || child->Get<Canvas>()) continue;
        Walk(*child, ChildLayoutRect(*child, rect), visit);
    }
}

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ForEachUIObject(const Scene& scene,
                     const std::function<void(SceneObject&, const Rect&)>& visit) {
    std::vector<SceneObject*> canvases;
    for (const auto& root : scene.Roots()) FindCanvases(*root, canvases);
    // The stable sort keeps tree order on ties: orders 0, 1, 0 are walked as first, third, second.
    std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
        return a->Get<Canvas>()->sortingOrder < b->Get<Canvas>()->sortingOrder;
    });
    for (SceneObject* canvas : canvases) Walk(*canvas, CanvasRect(), visit);
}

std::vector<UIDrawItem> CollectUI(const Scene& scene) {
    std::vector<UIDrawItem> items;
    ForEachUIObject(scene, [&items](SceneObject& o, const Rect& rect) {
        // The returned reference points into the vector and holds only until the next add, so each
        // item is filled in before another is added.
        auto add = [&](UIDrawKind kind, Color color) -> UIDrawItem& {
            UIDrawItem& item = items.emplace_back();
            item.kind = kind;
            item.rect = rect;
            item.color = color;
            return item;
        };
        const UIButton* button = Live<UIButton>(o);
        if (const UIImage* image = Live<UIImage>(o)) {
            const Color color = button ? Tint(image->color, button->CurrentColor()) : image->color;
            add(UIDrawKind::Image, color).sprite = image->sprite;
        } else if (button) {
            // Reached also when the object has an image that is disabled: the button then draws in
            // its own colour.
            add(UIDrawKind::Button, button->CurrentColor());
        }
        if (const UISlider* slider = Live<UISlider>(o)) {
            UIDrawItem& item = add(UIDrawKind::Slider, slider->backgroundColor);
            item.fillColor = slider->fillColor;
            item.fillSprite = slider->fillSprite;
            item.value = slider->Value();
        }
        if (const UIText* text = Live<UIText>(o); text && !text->text.empty()) {
            UIDrawItem& item = add(UIDrawKind::Text, text->color);
            item.text = text->text;
            item.fontSize = text->fontSize;
            item.alignment = text->alignment;
            item.bold = text->bold;
        }
    });
    return items;
}

}  // namespace engine
