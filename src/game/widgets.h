#pragma once
// The widget writes the game's screens share, once for every component.
//
// Show and SetText take a required widget: an unset one is a wiring fault, reported as
// REQUIRE_REF reports it (abort in builds with assertions, one log line in release) at the
// line of the caller, which names the widget. A widget a component may genuinely hold unset (an
// optional reference) is guarded by a plain `if` at its use.
#include <source_location>
#include <string>

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace game {

// True when `set`; otherwise the loud failure of a missing reference, at `where`.
bool WidgetWired(bool set, std::source_location where = std::source_location::current());

void Show(engine::SceneObject* object, bool shown,
          std::source_location where = std::source_location::current());
void SetText(engine::UIText* widget, std::string text,
             std::source_location where = std::source_location::current());

}  // namespace game
