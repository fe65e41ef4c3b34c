#include "game/widgets.h"

#include <utility>

#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"

namespace game {

bool WidgetWired(bool set, std::source_location where) {
    // The name is the same for all callers, so file and line are what tell one unset widget from
    // another.
    return engine::ReferenceWired(set, "widget", where.file_name(), static_cast<int>(where.line()));
}

void Show(engine::SceneObject* object, bool shown, std::source_location where) {
    if (WidgetWired(object != nullptr, where)) object->SetActive(shown);
}

void SetText(engine::UIText* widget, std::string text, std::source_location where) {
    if (WidgetWired(widget != nullptr, where)) widget->text = std::move(text);
}

}  // namespace game
