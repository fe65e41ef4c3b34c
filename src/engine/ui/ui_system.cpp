/*
 * Turns pointer events, queued taps and navigation keys into button presses. All three end in
 * Press and Release, which share held_, the map from pointer id to the button it holds, and
 * TopmostAt decides which object a point belongs to. Buttons are kept as handles between calls,
 * because a click handler may destroy them. Navigation keeps its own state in focused_, which is
 * checked against the reachable buttons before it is used.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_hooks.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {
bool Blocks(const SceneObject& o) {
    // A button that is not interactable still blocks, so a press on it is swallowed by Press and
    // does not reach a widget beneath.
    if (const UIButton* b = o.Get<UIButton>(); b && b->ActiveAndEnabled()) return true;
    const UIImage* image = o.Get<UIImage>();
    return image && image->ActiveAndEnabled() && image->blocksPointer;
}
}  // namespace

void UISystem::ProcessPointers(const Input& input) {
    if (InputHooks* hooks = scene_.GetInputHooks(); hooks && hooks->ReplacesPointers()) {
        // While the hooks stand in for the pointers, held buttons are let go without firing and
        // queued taps are dropped.
        ReleaseAll();
        hooks->FireButtons();
        queued_.clear();
        return;
    }
    std::vector<Handle<SceneObject>> queued;
    // A handler run by Tap may queue another tap. After the swap that one lands in the emptied
    // member and waits for the next call, leaving this loop's vector unchanged.
    queued.swap(queued_);
    for (const Handle<SceneObject>& handle : queued) {
        if (SceneObject* object = handle.Get(); !object || !Tap(*object)) {
            scene_.GetLog().Error("cannot press '" + (object ? object->Name() : "a gone button") +
                                  "'");
        }
    }
    for (const PointerEvent& e : input.PointerEvents()) {
        if (e.down) {
            Press(e.canvasPosition, e.id);
        } else {
            Release(e.canvasPosition, e.id);
        }
    }
    // Comes after the events, so a release delivered in the same call can still fire. Presses held
    // beyond it are cancelled.
    if (input.FocusLost()) ReleaseAll();
    // Using a pointer takes the focus away from the keyboard.
    if (!input.PointerEvents().empty()) focused_.Reset();
}

std::vector<SceneObject*> UISystem::Reachable() const {
    std::vector<SceneObject*> buttons;
    ForEachUIObject(scene_, [&](SceneObject& o, const Rect& rect) {
        const UIButton* button = o.Get<UIButton>();
        // Applies the same test at the centre as Tap does, so a button covered there by a blocking
        // object cannot get the focus.
        if (button && button->Accepts() && TopmostAt(rect.Center()) == &o) buttons.push_back(&o);
    });
    // Canvas y grows upwards: the top of the screen comes first.
    std::stable_sort(buttons.begin(), buttons.end(), [](SceneObject* a, SceneObject* b) {
        const Vec2 pa = LayoutRect(*a).Center();
        const Vec2 pb = LayoutRect(*b).Center();
        // Centres at heights 500 and 500.5 count as one row and are ordered by x; at 500 and 502
        // the one at 502 comes first.
        if (std::abs(pa.y - pb.y) > 1.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

SceneObject* UISystem::Nearest(const std::vector<SceneObject*>& buttons, Vec2 direction) const {
    // Needs a live focus, which ProcessNavigation checks before calling.
    const Vec2 from = LayoutRect(*focused_).Center();
    SceneObject* best = nullptr;
    float bestScore = 0.0f;
    for (SceneObject* candidate : buttons) {
        const Vec2 to = LayoutRect(*candidate).Center();
        const float along = (to.x - from.x) * direction.x + (to.y - from.y) * direction.y;
        // Drops candidates behind the focus or level with it along the direction of travel.
        if (candidate == focused_.Get() || along <= 1.0f) continue;
        const float across =
            std::abs((to.x - from.x) * direction.y - (to.y - from.y) * direction.x);
        // Sideways distance counts double, so the button straight ahead wins over a nearer one
        // off to the side.
        const float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void UISystem::ProcessNavigation(const Input& input) {
    const InputHooks* hooks = scene_.GetInputHooks();
    // An unset allowed_ counts as a refusal, so navigation stays off until one is provided.
    if (!allowed_ || !allowed_() || (hooks && hooks->ReplacesPointers())) {
        focused_.Reset();
        return;
    }
    const std::vector<SceneObject*> buttons = Reachable();
    // A button that was hidden, disabled, covered or destroyed since the last call loses the focus
    // here.
    if (focused_ && std::find(buttons.begin(), buttons.end(), focused_.Get()) == buttons.end()) {
        focused_.Reset();
    }
    if (buttons.empty()) return;
    if (input.KeyDown(Key::Enter) && focused_) {
        Tap(*focused_);
        // The handler may have changed the scene, so the raw pointers in buttons are not used
        // after the tap.
        return;
    }
    struct Move {
        Key key;
        Vec2 direction;
    };
    static constexpr Move kMoves[] = {{Key::UpArrow, {0.0f, 1.0f}},
                                      {Key::DownArrow, {0.0f, -1.0f}},
                                      {Key::LeftArrow, {-1.0f, 0.0f}},
                                      {Key::RightArrow, {1.0f, 0.0f}}};
    for (const Move& move : kMoves) {
        if (!input.KeyDown(move.key)) continue;
        if (!focused_) {
            // Without a focus, the first arrow press only selects the first button, whatever its
            // direction.
            focused_ = HandleTo(buttons.front());
        } else if (SceneObject* next = Nearest(buttons, move.direction)) {
            focused_ = HandleTo(next);
        }
        // One arrow is handled per call, in table order, even if no button lies that way.
        return;
    }
    if (input.KeyDown(Key::Tab)) {
        // Without a focus this searches for null and gives end(), so Tab enters at the first
        // button and Shift+Tab at the last. Otherwise both wrap around.
        auto it = std::find(buttons.begin(), buttons.end(), focused_.Get());
        const bool backwards = input.KeyHeld(Key::Shift);
        if (it == buttons.end()) {
            focused_ = HandleTo(backwards ? buttons.back() : buttons.front());
        } else if (backwards) {
            focused_ = HandleTo(it == buttons.begin() ? buttons.back() : *(it - 1));
        } else {
            focused_ = HandleTo(it + 1 == buttons.end() ? buttons.front() : *(it + 1));
        }
    }
}

SceneObject* UISystem::Focused() const { return focused_.Get(); }

SceneObject* UISystem::TopmostAt(Vec2 canvasPoint) const {
    SceneObject* top = nullptr;
    ForEachUIObject(scene_, [&](SceneObject& o, const Rect& rect) {
        // Objects arrive in draw order, so the last match overwrites those beneath it.
        if (rect.Contains(canvasPoint) && Blocks(o)) top = &o;
    });
    return top;
}

SceneObject* UISystem::TopmostButtonAt(Vec2 canvasPoint) const {
    SceneObject* top = TopmostAt(canvasPoint);
    // A blocking image on top gives null; the button under it is not looked for.
    return top && top->Get<UIButton>() ? top : nullptr;
}

void UISystem::QueueTap(SceneObject& buttonObject) { queued_.push_back(HandleTo(&buttonObject)); }

void UISystem::Fire(UIButton& button) {
    // The hooks are told first, while the button surely exists: its handler may destroy it.
    if (InputHooks* hooks = scene_.GetInputHooks()) hooks->ButtonFired(button.Object());
    button.Fire();
}

bool UISystem::Tap(SceneObject& buttonObject) {
    const UIButton* button = buttonObject.Get<UIButton>();
    if (!button || !button->Accepts()) return false;
    const Vec2 centre = LayoutRect(buttonObject).Center();
    // A scripted tap succeeds only where a finger on the centre would hit this object.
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
    // The hold is recorded before firing, and the button is not touched afterwards, since its
    // handler may destroy it.
    held_[pointer] = HandleTo(button);
    if (button->fireOnPress) Fire(*button);
}

void UISystem::Release(Vec2 point, int pointer) {
    auto it = held_.find(pointer);
    if (it == held_.end()) return;
    UIButton* button = it->second.Get();
    // Erased before any handler runs, because a handler that leads back into Press or ReleaseAll
    // may change the map and invalidate the iterator.
    held_.erase(it);
    if (!button) return;
    // Disabling a button drops its holds: a press it lost that way must not fire later.
    const bool stillHeld = button->Pressed();
    button->Release();
    if (!stillHeld || button->fireOnPress || !button->Accepts()) return;
    // Sliding off and letting go elsewhere cancels the click; sliding back before letting go still
    // fires it.
    if (TopmostAt(point) == &button->Object()) Fire(*button);
}

void UISystem::ReleaseAll() {
    for (auto& [pointer, handle] : held_) {
        // Only lowers the hold counts; no handler runs.
        if (UIButton* button = handle.Get()) button->Release();
    }
    held_.clear();
}

}  // namespace engine
