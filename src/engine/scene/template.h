#pragma once
// A spawn template: a named recipe that builds an object's components and children. Cloning runs
// the recipe on a sleeping object, names it "<template name>(Clone)", places it, then wakes it,
// so the clone's hooks see its final place, as if it had been copied from stored scene data.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// What a clone's name adds to its template's.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// What a template does to the object it is built into.
using Recipe = std::function<void(SceneObject& root)>;

struct Template {
    std::string name;
    Recipe build;
};

}  // namespace engine
