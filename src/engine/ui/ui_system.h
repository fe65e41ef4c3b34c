#pragma once
// Routes pointer presses to the canvas buttons: the topmost active, pointer-blocking widget
// under the pointer takes the press; a button fires when released over itself (or at the press,
// with fireOnPress). A press that lands on a blocking image or on a button that cannot be used
// is swallowed there. Losing focus lets go of every held button without firing it.
//
// Without a pointer the buttons are reached by keys: Tab moves the focus to the next usable
// button in reading order (top to bottom, then left to right), the arrow keys to the nearest one
// in their direction, Enter taps the focused button. The focus is shown from the first such key
// and hidden by any pointer press; it exists only while the scene allows navigation, so that
// during play the arrow keys stay the hero's.
#include <functional>
#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {

class Scene;
class SceneObject;
class UIButton;

class UISystem {
public:
    explicit UISystem(Scene& scene) : scene_(scene) {}
    void ProcessPointers(const Input& input);

    // The topmost blocking widget (a blocking image or a button) at a canvas point, or null.
    SceneObject* TopmostAt(Vec2 canvasPoint) const;
    // That widget when it is a button, else null.
    SceneObject* TopmostButtonAt(Vec2 canvasPoint) const;
    // A press and release at the centre of a button, as a scripted player would tap it. False,
    // and nothing happens, when the button cannot be used or something else lies on top of it.
    bool Tap(SceneObject& buttonObject);
    // The same tap, made where the next frame routes its pointers, as a real finger's would be:
    // a tap from a frame tick would otherwise land at a point of the frame no replay can repeat.
    // A tap that cannot land then is logged.
    void QueueTap(SceneObject& buttonObject);

    // Asked every frame; navigation is off while it answers false (and when it is unset).
    void SetNavigationAllowed(std::function<bool()> allowed) { allowed_ = std::move(allowed); }
    void ProcessNavigation(const Input& input);
    // The button that has the visible focus, or null.
    SceneObject* Focused() const;

private:
    static constexpr int kScriptPointer = -1;  // never a mouse (0) or finger (1 and up) id

    void Press(Vec2 point, int pointer);
    void Release(Vec2 point, int pointer);
    void ReleaseAll();
    void Fire(UIButton& button);
    // Usable buttons that nothing covers, in reading order.
    std::vector<SceneObject*> Reachable() const;
    SceneObject* Nearest(const std::vector<SceneObject*>& buttons, Vec2 direction) const;

    Scene& scene_;
    std::function<bool()> allowed_;
    Handle<SceneObject> focused_;
    std::map<int, Handle<UIButton>> held_;
    std::vector<Handle<SceneObject>> queued_;  // pointer id -> the button its press began on
};

}  // namespace engine
