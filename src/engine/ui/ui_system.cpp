#include "engine/ui/ui_system.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"

namespace engine {

namespace {
bool Blocks(const SceneObject& o) {
    if (const UIButton* b = o.Get<UIButton>(); b && b->ActiveAndEnabled()) return true;
    const UIImage* image = o.Get<UIImage>();
    return image && image->ActiveAndEnabled() && image->blocksPointer;
}
}  // namespace

void UISystem::ProcessPointers(const Input& input) {
    for (const PointerEvent& e : input.PointerEvents()) {
        if (e.down) {
            Press(e.canvasPosition, e.id);
        } else {
            Release(e.canvasPosition, e.id);
        }
    }
    if (input.FocusLost()) ReleaseAll();
}

SceneObject* UISystem::TopmostAt(Vec2 canvasPoint) const {
    SceneObject* top = nullptr;
    ForEachUIObject(scene_, [&](SceneObject& o, const Rect& rect) {
        if (rect.Contains(canvasPoint) && Blocks(o)) top = &o;
    });
    return top;
}

SceneObject* UISystem::TopmostButtonAt(Vec2 canvasPoint) const {
    SceneObject* top = TopmostAt(canvasPoint);
    return top && top->Get<UIButton>() ? top : nullptr;
}

bool UISystem::Tap(SceneObject& buttonObject) {
    const UIButton* button = buttonObject.Get<UIButton>();
    if (!button || !button->Accepts()) return false;
    const Vec2 centre = LayoutRect(buttonObject).Center();
    if (TopmostAt(centre) != &buttonObject) return false;
    Press(centre, kScriptPointer);
    Release(centre, kScriptPointer);
    return true;
}

void UISystem::Press(Vec2 point, int pointer) {
    // A press without a release before it (a lost event): forget the old one.
    if (auto it = held_.find(pointer); it != held_.end()) {
        if (UIButton* old = it->second.Get()) old->Release();
        held_.erase(it);
    }
    SceneObject* top = TopmostAt(point);
    UIButton* button = top ? top->Get<UIButton>() : nullptr;
    if (!button || !button->Accepts()) return;
    button->Hold();
    held_[pointer] = HandleTo(button);
    if (button->fireOnPress) button->Fire();
}

void UISystem::Release(Vec2 point, int pointer) {
    auto it = held_.find(pointer);
    if (it == held_.end()) return;
    UIButton* button = it->second.Get();
    held_.erase(it);
    if (!button) return;
    // Disabling a button drops its holds: a press it lost that way must not fire later.
    const bool stillHeld = button->Pressed();
    button->Release();
    if (!stillHeld || button->fireOnPress || !button->Accepts()) return;
    if (TopmostAt(point) == &button->Object()) button->Fire();
}

void UISystem::ReleaseAll() {
    for (auto& [pointer, handle] : held_) {
        if (UIButton* button = handle.Get()) button->Release();
    }
    held_.clear();
}

}  // namespace engine
