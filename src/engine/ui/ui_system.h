#pragma once
// Routes pointer presses to the canvas buttons: the topmost active, pointer-blocking widget
// under the pointer takes the press; a button fires when released over itself (or at the press,
// with fireOnPress). A press that lands on a blocking image or on a button that cannot be used
// is swallowed there. Losing focus lets go of every held button without firing it.
#include <map>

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

private:
    static constexpr int kScriptPointer = -1;  // never a mouse (0) or finger (1 and up) id

    void Press(Vec2 point, int pointer);
    void Release(Vec2 point, int pointer);
    void ReleaseAll();

    Scene& scene_;
    std::map<int, Handle<UIButton>> held_;  // pointer id -> the button its press began on
};

}  // namespace engine
