#pragma once
// Builds a bot's View from the assembled scene, reading only. It keeps pointers to the hero, its
// HUD values and the menus it found at the start (they live as long as the scene), and walks only
// the floor container the hero is in, so a look costs a few hundred objects, not the whole tower.
#include <array>
#include <string_view>

#include "bots/view.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {
class PlayerControl;
class PlayerStats;
}  // namespace game

namespace bots {

// What a named object is to a bot; nothing for names a bot ignores (decoration, triggers).
const ThingKind* KindOfName(std::string_view name);

class Eyes {
public:
    explicit Eyes(const engine::Scene& scene);

    View Look() const;
    // The floor the hero is in, as the HUD's depth would show it.
    int Floor() const;
    Screen CurrentScreen() const;

private:
    void Collect(const engine::SceneObject& floor, std::vector<Thing>& into) const;
    const engine::SceneObject* FloorContainer(int floor) const;
    void ReadMenus(View& view) const;

    const engine::SceneObject* hero_ = nullptr;
    const game::PlayerStats* stats_ = nullptr;
    const game::PlayerControl* control_ = nullptr;
    const engine::SceneObject* mainMenu_ = nullptr;
    const engine::SceneObject* loading_ = nullptr;
    const engine::SceneObject* chest_ = nullptr;
    const engine::SceneObject* merchant_ = nullptr;
    const engine::SceneObject* pause_ = nullptr;
    const engine::SceneObject* endOfRun_ = nullptr;
    const engine::SceneObject* rareChest_ = nullptr;
    std::array<const engine::SceneObject*, 3> chestButtons_{};
    std::array<const engine::SceneObject*, 3> rareChestOptions_{};
    std::array<const engine::SceneObject*, 3> merchantPrices_{};
};

}  // namespace bots
