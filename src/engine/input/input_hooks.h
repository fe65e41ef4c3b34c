#pragma once
// Where a recorder or a player of recorded input plugs into the loop. The scene calls BeginFrame
// at the very start of every Step, before its physics ticks, so a recorder sees the input exactly
// as the frame will use it and a player can write the recorded input in its place. Button presses
// are taken at the point where the scene routes pointers: a recorder hears every button that
// fires (by pointer, by keyboard focus or by a scripted tap), and a player that replaces the
// pointers fires the recorded buttons itself at that same point of the frame, so a replayed press
// lands between the same physics tick and frame tick as the original one. A button a script taps
// between two steps is heard too, and a player fires it again at the start of the next frame,
// before its physics ticks: nothing of the game runs between those two moments.
namespace engine {

class Input;
class SceneObject;

class InputHooks {
public:
    virtual ~InputHooks() = default;

    // A player fires the buttons tapped before this frame here too.
    virtual void BeginFrame(Input& input) = 0;
    // True: pointers and keyboard navigation are ignored and FireButtons runs in their place.
    virtual bool ReplacesPointers() const = 0;
    virtual void FireButtons() = 0;
    virtual void ButtonFired(const SceneObject& button) = 0;
};

}  // namespace engine
