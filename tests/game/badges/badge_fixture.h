#pragma once
// The twelve badges of the assembled game (content::BuildScene, seed 7): one object per badge
// with its Badge and its BadgeUpgrade, wired into the badges menu and the badges screen. The
// fixture gives each BadgeUpgrade fresh panel texts of its own, so that a test reads exactly
// what the component wrote.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_text.h"
#include "game/badges/badge.h"
#include "game/badges/badge_slot.h"
#include "game/badges/badge_upgrade.h"
#include "game/badges/badges_menu.h"
#include "support/assembled_game.h"

namespace game::testing {

// These are borrowed pointers to objects that live in the scene. Badges 4 and 5 get no
// contribution, so their valueText stays null and their value reader stays empty; calling an empty
// std::function throws. The second pair is filled for badges 11 and 12 only.
struct BadgeRig {
    Badge* badge = nullptr;
    engine::UIText* upgradeText = nullptr;
    engine::UIText* upgradeCostText = nullptr;
    engine::UIText* valueText = nullptr;   // the first contribution text, if any
    engine::UIText* secondText = nullptr;  // the stones' second contribution text
    engine::SceneObject* upgradeButton = nullptr;
    std::function<float()> value;   // the first contribution, if any
    std::function<float()> second;  // the stones' second contribution
};

class BadgeSceneTest : public ::testing::Test {
protected:
    BadgeSceneTest() {
        for (int n = 1; n <= badge_number::count; ++n) AddBadge(n);
    }

    // Badge numbers start at 1 and the array at 0, so Rig(12) is rigs[11]. The index is not
    // checked: the number must be 1 to 12.
    BadgeRig& Rig(int badgeNumber) { return rigs[static_cast<std::size_t>(badgeNumber - 1)]; }

    // Declaration order matters from here on: the game is built over the store, the scene and menu
    // are looked up in the game, and all of them are ready before the constructor body uses them.
    // Destruction runs in reverse, so the store outlives the game.
    engine::MemoryStore store;
    testing_support::AssembledGame assembled{store};
    engine::Scene* scene = &assembled.Scene();
    BadgesMenu* menu = assembled.Find<BadgesMenu>("badgesMenuLogic");
    std::array<BadgeRig, 12> rigs;

private:
    engine::UIText* Text(engine::SceneObject& parent, const char* name) {
        return &scene->CreateObject(name, &parent).Add<engine::UIText>();
    }

    // The scene's badge of `number`, given the panel widgets of the badges screen.
    void AddBadge(int number) {
        BadgeUpgrade& upgrade = *menu->UpgradeOfNumber(number);
        engine::SceneObject& object = upgrade.Object();
        BadgeRig& rig = Rig(number);
        rig.badge = upgrade.badge;
        rig.upgradeButton = &scene->CreateObject("Upgrade Button", &object);
        rig.badge->upgradeButton = rig.upgradeButton;
        rig.upgradeText = upgrade.upgradeText = Text(object, "Upgrade Text");
        rig.upgradeCostText = upgrade.upgradeCostText = Text(object, "Upgrade Cost Text");
        const std::size_t values = upgrade.definition.ValueCount();
        if (values >= 1) {
            rig.valueText = upgrade.valueText[0] = Text(object, "Contribution Text");
            rig.value = [&upgrade] { return upgrade.value[0]; };
        }
        if (values >= 2) {
            rig.secondText = upgrade.valueText[1] = Text(object, "Second Contribution Text");
            rig.second = [&upgrade] { return upgrade.value[1]; };
        }
    }
};

}  // namespace game::testing
