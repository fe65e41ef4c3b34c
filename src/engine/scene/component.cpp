#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::ActiveAndEnabled() const {
    return enabled_ && object_ && object_->awake_ && object_->ActiveInHierarchy() && !Destroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->awake_ || !object_->ActiveInHierarchy() || Destroyed()) return;
    if (enabled) {
        GetScene().EnableComponent(*this);
    } else {
        GetScene().DisableComponent(*this);
    }
}

void Component::CallLater(float seconds, std::function<void()> fn) {
    GetScene().Schedule(*this, seconds, std::move(fn));
}

void Component::CancelCalls() { GetScene().Cancel(*this); }

}  // namespace engine
